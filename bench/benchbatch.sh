# The benchmark batches, shared by the scripts in bench/ (source this file).
#
#   make_benchmark_batch SAMPLES_FOLDER BATCH_FOLDER COUNT
#   make_camera_batch SAMPLES_FOLDER BATCH_FOLDER COUNT
#
# COUNT files copied round-robin into BATCH_FOLDER (created), named
# NNNNN-<sample name> without spaces: from all sample photos, or from the
# real camera photos that bench/camera-photos.txt lists. Left out are the few
# samples on which jhead stops its whole run ("Error : ..."), since it would
# then skip every file after them. Needs jhead.

# Copies COUNT files round-robin from the photos given after the first three
# arguments, leaving out those jhead stops on.
copy_round_robin()
{
  local batch="$1" count="$2" photo errors name i
  shift 2
  local photos=()
  for photo in "$@"; do
    errors="$(jhead "$photo" 2>&1 >/dev/null || true)"
    if grep -q '^Error :' <<<"$errors"; then
      echo "not in the batch (jhead stops on it): $photo"
    else
      photos+=("$photo")
    fi
  done
  mkdir -p "$batch"
  for ((i = 0; i < count; i++)); do
    photo="${photos[i % ${#photos[@]}]}"
    name="$(basename "$photo")"
    cp "$photo" "$batch/$(printf %05d "$i")-${name// /_}"
  done
}

make_benchmark_batch()
{
  local samples="$1" found=()
  mapfile -d '' found < <(find "$samples" -path "$samples/reference" -prune -o -type f \
    \( -iname '*.jpg' -o -iname '*.jpeg' -o -iname '*.mpo' \) -print0 | sort -z)
  copy_round_robin "$2" "$3" "${found[@]}"
}

make_camera_batch()
{
  local samples="$1" listed=() line
  while IFS= read -r line; do
    [[ -z "$line" || "$line" == \#* ]] || listed+=("$samples/$line")
  done <"$(dirname "${BASH_SOURCE[0]}")/camera-photos.txt"
  copy_round_robin "$2" "$3" "${listed[@]}"
}
