# The benchmark batch, shared by the scripts in bench/ (source this file).
#
#   make_benchmark_batch SAMPLES_FOLDER BATCH_FOLDER COUNT
#
# COUNT files copied round-robin from the sample photos into BATCH_FOLDER
# (created), named NNNNN-<sample name> without spaces; left out are the few
# samples on which jhead stops its whole run ("Error : ..."), since it would
# then skip every file after them. Needs jhead.
make_benchmark_batch()
{
  local samples="$1" batch="$2" count="$3"
  local found=() photos=() photo errors name i
  mapfile -d '' found < <(find "$samples" -path "$samples/reference" -prune -o -type f \
    \( -iname '*.jpg' -o -iname '*.jpeg' -o -iname '*.mpo' \) -print0 | sort -z)
  for photo in "${found[@]}"; do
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
