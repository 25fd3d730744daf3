#!/usr/bin/env python3
"""Tiles PNG pictures of one size (8-bit RGB or RGBA, as the window's screenshots are) into one
contact sheet, left to right and top to bottom.

Usage: scripts/contact-sheet.py OUTPUT COLUMNS PICTURE...
"""
import struct
import sys
import zlib


def read_png(path):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise SystemExit(f"error: {path}: not a PNG file")
    pos, chunks, header = 8, [], None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            chunks.append(body)
        pos += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        raise SystemExit(f"error: {path}: only 8-bit RGB or RGBA pictures without interlacing")
    channels = 3 if colour == 2 else 4
    raw = zlib.decompress(b"".join(chunks))
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        row = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        unfilter(kind, row, previous, channels)
        rows.append(bytes(row if channels == 3 else b"".join(row[i:i + 3] for i in range(0, stride, 4))))
        previous = row
    return width, height, rows


def unfilter(kind, row, previous, bpp):
    if kind == 1:
        for i in range(bpp, len(row)):
            row[i] = (row[i] + row[i - bpp]) & 0xFF
    elif kind == 2:
        for i in range(len(row)):
            row[i] = (row[i] + previous[i]) & 0xFF
    elif kind == 3:
        for i in range(len(row)):
            left = row[i - bpp] if i >= bpp else 0
            row[i] = (row[i] + (left + previous[i]) // 2) & 0xFF
    elif kind == 4:
        for i in range(len(row)):
            a = row[i - bpp] if i >= bpp else 0
            b = previous[i]
            c = previous[i - bpp] if i >= bpp else 0
            p = a + b - c
            pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            row[i] = (row[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 0xFF


def write_png(path, width, height, rows):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    raw = b"".join(b"\x00" + row for row in rows)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        out.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        out.write(chunk(b"IEND", b""))


def main(argv):
    if len(argv) < 4:
        raise SystemExit(__doc__.strip())
    output, columns, pictures = argv[1], int(argv[2]), [read_png(p) for p in argv[3:]]
    width, height = pictures[0][0], pictures[0][1]
    if any((w, h) != (width, height) for w, h, _ in pictures):
        raise SystemExit("error: the pictures differ in size")
    gap = 4
    lines = (len(pictures) + columns - 1) // columns
    blank = bytes(3 * width)
    sheet = []
    for line in range(lines):
        for y in range(height):
            cells = []
            for column in range(columns):
                index = line * columns + column
                cells.append(pictures[index][2][y] if index < len(pictures) else blank)
            sheet.append((bytes(3 * gap)).join(cells))
        if line + 1 < lines:
            sheet.extend([bytes(3 * (columns * width + (columns - 1) * gap))] * gap)
    write_png(output, columns * width + (columns - 1) * gap, len(sheet), sheet)


if __name__ == "__main__":
    main(sys.argv)
