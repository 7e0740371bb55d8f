#!/usr/bin/env python3
"""The launcher icons, drawn from the game's own art: a tee tied as a spiral and dyed in three of the
workshop's colours by dyehouse-dye, seen unfolded from above, scaled down for each screen density.
Usage: make-icons.py path/to/dyehouse-dye (writes packaging/dyehouse.png and the Android mipmaps)."""
import os
import struct
import subprocess
import sys
import tempfile
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SIZES = {"packaging/dyehouse.png": 256}
for density, side in {"mdpi": 48, "hdpi": 72, "xhdpi": 96, "xxhdpi": 144, "xxxhdpi": 192}.items():
    SIZES[f"android/app/src/main/res/mipmap-{density}/ic_launcher.png"] = side


def read_png(path):
    data = open(path, "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", path
    pos, idat, width, height, channels = 8, b"", 0, 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            assert depth == 8 and colour in (2, 6), "8-bit RGB or RGBA only"
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw, stride, rows, prev = zlib.decompress(idat), width * channels, [], bytearray(width * channels)
    for y in range(height):
        f, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b, c = prev[i], prev[i - channels] if i >= channels else 0
            if f == 1: line[i] = (line[i] + a) & 255
            elif f == 2: line[i] = (line[i] + b) & 255
            elif f == 3: line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    return width, height, channels, rows


def write_png(path, side, channels, rows):
    raw = b"".join(b"\x00" + bytes(r) for r in rows)
    chunk = lambda kind, body: struct.pack(">I", len(body)) + kind + body + struct.pack(
        ">I", zlib.crc32(kind + body) & 0xFFFFFFFF)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", side, side, 8,
                  2 if channels == 3 else 6, 0, 0, 0)) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def scaled(width, channels, rows, side):
    # An area average: each output pixel is the mean of the source pixels it covers.
    out = []
    for y in range(side):
        y0, y1 = y * len(rows) // side, (y + 1) * len(rows) // side
        line = bytearray()
        for x in range(side):
            x0, x1 = x * width // side, (x + 1) * width // side
            for ch in range(channels):
                total = sum(rows[yy][xx * channels + ch] for yy in range(y0, y1) for xx in range(x0, x1))
                line.append(total // ((y1 - y0) * (x1 - x0)))
        out.append(line)
    return out


def main():
    dye = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build", "dyehouse-dye")
    with tempfile.TemporaryDirectory() as tmp:
        shirt = os.path.join(tmp, "shirt.png")
        subprocess.run([dye, "--outfit", "tee", "--tie", "spiral", "--pour", "0.5,0.5,e8336f", "--pour",
                        "0.3,0.4,2f7de1", "--pour", "0.7,0.6,f5b700", "--out", os.path.join(tmp, "painted.png"),
                        "--unfolded", shirt], check=True, stdout=subprocess.DEVNULL)
        width, height, channels, rows = read_png(shirt)
    for path, side in SIZES.items():
        write_png(os.path.join(ROOT, path), side, channels, scaled(width, channels, rows, side))
        print(f"{path}: {side}x{side}")


if __name__ == "__main__":
    main()
