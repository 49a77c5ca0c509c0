#!/usr/bin/env python3
"""Draws Vantrell's pictures and writes them as PNG files beside this script.

Standard library only. Run it again after changing a drawing and commit the
PNG files; the build embeds the committed files, it does not run this script.
"""

import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
SUPERSAMPLE = 4

# The About box background runs from TOP to BOTTOM.
BACK_TOP = (10, 14, 30)
BACK_BOTTOM = (38, 50, 82)


def write_png(path, width, height, rows, alpha):
    """rows: list of rows, each a list of (r, g, b[, a]) tuples."""
    colour_type = 6 if alpha else 2
    raw = bytearray()
    for row in rows:
        raw.append(0)
        for pixel in row:
            raw.extend(pixel[:4] if alpha else pixel[:3])

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", width, height, 8, colour_type, 0, 0, 0)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", header))
        out.write(chunk(b"IDAT", zlib.compress(bytes(raw), 9)))
        out.write(chunk(b"IEND", b""))


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(len(a)))


def render(width, height, shade):
    """Supersampled drawing: shade(x, y) gives (r, g, b, a) in 0..1 units of
    the picture's own coordinate system (0..width, 0..height)."""
    rows = []
    n = SUPERSAMPLE
    for py in range(height):
        row = []
        for px in range(width):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(n):
                for sx in range(n):
                    r, g, b, a = shade(px + (sx + 0.5) / n, py + (sy + 0.5) / n)
                    acc[0] += r * a
                    acc[1] += g * a
                    acc[2] += b * a
                    acc[3] += a
            samples = n * n
            alpha = acc[3] / samples
            if alpha > 0:
                colour = [c / acc[3] for c in acc[:3]]
            else:
                colour = [0, 0, 0]
            row.append(tuple(int(round(max(0, min(255, c)))) for c in colour)
                       + (int(round(alpha * 255)),))
        rows.append(row)
    return rows


def back_colour(y, height):
    t = y / max(1, height - 1)
    return mix(BACK_TOP, BACK_BOTTOM, t * t * (3 - 2 * t))


def aperture(size):
    """A lens seen from the front: barrel ring, six straight blades and a
    dark hexagonal opening with a glint."""
    centre = size / 2
    outer = size / 2 - 0.25
    ring = outer * 0.80
    apothem = ring * 0.40
    seam = max(0.5, size / 40)
    blade_shades = [(150, 196, 240), (104, 158, 222), (70, 118, 188),
                    (48, 90, 156), (70, 118, 188), (104, 158, 222)]

    def shade(x, y):
        dx, dy = x - centre, y - centre
        r = math.hypot(dx, dy)
        if r > outer:
            return (0, 0, 0, 0)
        if r > ring:
            # Barrel: dark with a light rim at the top left.
            light = max(0.0, -(dx + dy) / (r * math.sqrt(2))) if r else 0
            rim = 1.0 if r > outer - max(0.9, size / 32) else 0.0
            base = mix((34, 38, 48), (70, 78, 96), light)
            return mix(base, (170, 182, 204), rim * (0.35 + 0.5 * light)) + (1,)
        theta = math.degrees(math.atan2(dy, dx)) % 360
        nearest = round((theta - 30) / 60) * 60 + 30
        if r * math.cos(math.radians(theta - nearest)) < apothem:
            glint = math.hypot(dx + apothem * 0.35, dy + apothem * 0.35)
            if glint < apothem * 0.28:
                return (210, 228, 255, 1)
            return mix((6, 10, 26), (26, 40, 78), r / apothem) + (1,)
        # Each blade edge is the outward extension of one side of the
        # hexagon: a straight line at distance `apothem` from the centre.
        along = theta - math.degrees(math.acos(min(1.0, apothem / r)))
        position = (along - 30) / 60
        blade = int(math.floor(position)) % 6
        depth = (r - apothem) / (ring - apothem)
        colour = mix(blade_shades[blade], (30, 52, 92), 0.35 * depth)
        # A thin dark seam where one blade overlaps the next.
        from_edge = (position - math.floor(position)) * math.radians(60) * r
        if from_edge < seam:
            colour = mix(colour, (16, 24, 44), 0.7)
        return colour + (1,)

    return render(size, size, shade)


def svg_colour(colour):
    return "#%02x%02x%02x" % tuple(int(round(c)) for c in colour)


def aperture_svg(size):
    """The aperture of aperture() as SVG, for menus that scale the icon:
    the same barrel, blades, seams, opening and glint as shapes."""
    centre = size / 2
    outer = size / 2 - 0.25
    ring = outer * 0.80
    apothem = ring * 0.40
    seam = max(0.5, size / 40)
    rim = max(0.9, size / 32)
    blade_shades = [(150, 196, 240), (104, 158, 222), (70, 118, 188),
                    (48, 90, 156), (70, 118, 188), (104, 158, 222)]
    rim_colour = (170, 182, 204)
    dark_barrel, light_barrel = (34, 38, 48), (70, 78, 96)

    def point(angle, radius):
        a = math.radians(angle)
        return (centre + radius * math.cos(a), centre + radius * math.sin(a))

    def path(points):
        return "M" + " L".join("%.3f,%.3f" % p for p in points) + " Z"

    # Side k of the hexagonal opening faces the angle 30 + 60k; its corner
    # at the larger angle is where blade k's seam leaves the opening.
    normals = [30 + 60 * k for k in range(6)]
    corners = [point(n + 30, apothem / math.cos(math.radians(30))) for n in normals]
    far = 4 * outer

    def along_seam(k, distance):
        n = math.radians(normals[k])
        x, y = corners[k]
        return (x - distance * math.sin(n), y + distance * math.cos(n))

    top_left = point(225, outer)
    lines = [
        '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" '
        'viewBox="0 0 %d %d">' % (size, size, size, size),
        "<defs>",
        # The barrel is lit from the top left, as in the PNG icons.
        '<linearGradient id="barrel" gradientUnits="userSpaceOnUse" '
        'x1="%.3f" y1="%.3f" x2="%.3f" y2="%.3f">' % ((centre, centre) + top_left),
        '<stop offset="0" stop-color="%s"/>' % svg_colour(dark_barrel),
        '<stop offset="1" stop-color="%s"/>' % svg_colour(light_barrel),
        "</linearGradient>",
        '<linearGradient id="rim" gradientUnits="userSpaceOnUse" '
        'x1="%.3f" y1="%.3f" x2="%.3f" y2="%.3f">' % ((centre, centre) + top_left),
        '<stop offset="0" stop-color="%s"/>' % svg_colour(mix(dark_barrel, rim_colour, 0.35)),
        '<stop offset="1" stop-color="%s"/>' % svg_colour(mix(light_barrel, rim_colour, 0.85)),
        "</linearGradient>",
        # Blades darken towards the barrel.
        '<radialGradient id="depth" gradientUnits="userSpaceOnUse" '
        'cx="%.3f" cy="%.3f" r="%.3f">' % (centre, centre, ring),
        '<stop offset="%.3f" stop-color="#1e345c" stop-opacity="0"/>' % (apothem / ring),
        '<stop offset="1" stop-color="#1e345c" stop-opacity="0.35"/>',
        "</radialGradient>",
        '<radialGradient id="opening" gradientUnits="userSpaceOnUse" '
        'cx="%.3f" cy="%.3f" r="%.3f">' % (centre, centre, apothem),
        '<stop offset="0" stop-color="%s"/>' % svg_colour((6, 10, 26)),
        '<stop offset="1" stop-color="%s"/>' % svg_colour((26, 40, 78)),
        "</radialGradient>",
        '<clipPath id="lens"><circle cx="%.3f" cy="%.3f" r="%.3f"/></clipPath>'
        % (centre, centre, ring),
        "</defs>",
        '<circle cx="%.3f" cy="%.3f" r="%.3f" fill="url(#barrel)"/>' % (centre, centre, outer),
        '<circle cx="%.3f" cy="%.3f" r="%.3f" fill="none" stroke="url(#rim)" '
        'stroke-width="%.3f"/>' % (centre, centre, outer - rim / 2, rim),
        '<g clip-path="url(#lens)">',
    ]
    for k in range(6):
        following = (k + 1) % 6
        lines.append('<path d="%s" fill="%s"/>' % (
            path([corners[k], along_seam(k, far), along_seam(following, far), corners[following]]),
            svg_colour(blade_shades[k])))
    lines.append('<circle cx="%.3f" cy="%.3f" r="%.3f" fill="url(#depth)"/>'
                 % (centre, centre, ring))
    for k in range(6):
        # The seam lies on the blade's own side of the edge it starts at.
        n = math.radians(normals[k])
        shift = seam / 2
        start, end = corners[k], along_seam(k, far)
        dx, dy = -math.cos(n) * shift, -math.sin(n) * shift
        lines.append('<path d="M%.3f,%.3f L%.3f,%.3f" stroke="%s" stroke-opacity="0.7" '
                     'stroke-width="%.3f"/>' % (start[0] + dx, start[1] + dy,
                                                end[0] + dx, end[1] + dy,
                                                svg_colour((16, 24, 44)), seam))
    lines.append("</g>")
    lines.append('<path d="%s" fill="url(#opening)"/>' % path(corners))
    lines.append('<circle cx="%.3f" cy="%.3f" r="%.3f" fill="%s"/>' % (
        centre - apothem * 0.35, centre - apothem * 0.35, apothem * 0.28,
        svg_colour((210, 228, 255))))
    lines.append("</svg>")
    return "\n".join(lines) + "\n"


def about_back(width, height):
    rows = []
    for y in range(height):
        colour = back_colour(y, height)
        rows.append([tuple(int(round(c)) for c in colour)] * width)
    return rows


def maker_logo(width, height):
    """Torvane's mark: a rounded blue badge with a white T over a horizon."""
    margin = 3
    radius = 10

    def inside_rounded(x, y):
        left, top = margin, margin
        right, bottom = width - margin, height - margin
        cx = min(max(x, left + radius), right - radius)
        cy = min(max(y, top + radius), bottom - radius)
        return math.hypot(x - cx, y - cy) <= radius and left <= x <= right and top <= y <= bottom

    def shade(x, y):
        if not inside_rounded(x, y):
            return (0, 0, 0, 0)
        t = (y - margin) / (height - 2 * margin)
        badge = mix((40, 150, 255), (0, 78, 170), t)
        horizon = height * 0.70
        if y > horizon:
            badge = mix(badge, (0, 187, 85), 0.55)
        bar_top, bar_bottom = height * 0.20, height * 0.34
        stem_half = width * 0.085
        if (width * 0.22 <= x <= width * 0.78 and bar_top <= y <= bar_bottom) or \
           (abs(x - width / 2) <= stem_half and bar_top <= y <= height * 0.82):
            return (255, 255, 255, 1)
        return badge + (1,)

    return render(width, height, shade)


def main():
    icon16, icon32 = aperture(16), aperture(32)
    write_png(os.path.join(HERE, "programicon-16.png"), 16, 16, icon16, alpha=True)
    write_png(os.path.join(HERE, "programicon-32.png"), 32, 32, icon32, alpha=True)
    # Desktop menus ask for 48 pixels.
    write_png(os.path.join(HERE, "programicon-48.png"), 48, 48, aperture(48), alpha=True)
    with open(os.path.join(HERE, "programicon.svg"), "w") as out:
        out.write(aperture_svg(48))

    back_height = 211
    write_png(os.path.join(HERE, "aboutback.png"), 33, back_height,
              about_back(33, back_height), alpha=False)

    # Shown over the About box's stretched background: transparent around
    # the shapes, so that the background shows through.
    write_png(os.path.join(HERE, "programiconbmp.png"), 32, 32, icon32, alpha=True)
    write_png(os.path.join(HERE, "makerlogo.png"), 60, 62, maker_logo(60, 62), alpha=True)

if __name__ == "__main__":
    main()
