#!/usr/bin/env python3
"""The page's own copies of the icon files: the same images, pixel for
pixel, every one stored as PNG. The desktop builds read their bitmaps; the
page carries each picture's bytes in its one file, and a PNG holds the
same pixels in a tenth of a bitmap's bytes or less (the browsers read PNG
inside an icon file, as Windows since Vista and Qt do).

iconos_pagina.py DEST_FOLDER ICON.ico…
"""
import os
import struct
import sys
import zlib


def png(ancho, alto, filas):
    """A PNG file of rows of RGBA bytes, each row filtered as it packs best."""
    def trozo(tipo, datos):
        return struct.pack(">I", len(datos)) + tipo + datos + struct.pack(">I", zlib.crc32(tipo + datos))

    def paeth(a, b, c):
        p = a + b - c
        pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
        return a if pa <= pb and pa <= pc else b if pb <= pc else c

    crudo = bytearray()
    anterior = bytes(4 * ancho)
    for fila in filas:
        izq = bytes(4) + fila[:-4]
        arriba_izq = bytes(4) + anterior[:-4]
        candidatas = [
            bytes(fila),
            bytes((fila[i] - izq[i]) & 255 for i in range(len(fila))),
            bytes((fila[i] - anterior[i]) & 255 for i in range(len(fila))),
            bytes((fila[i] - ((izq[i] + anterior[i]) >> 1)) & 255 for i in range(len(fila))),
            bytes((fila[i] - paeth(izq[i], anterior[i], arriba_izq[i])) & 255 for i in range(len(fila))),
        ]
        # The usual choice: the filter whose bytes, taken as signed, sum least.
        tipo = min(range(5), key=lambda t: sum(b if b < 128 else 256 - b for b in candidatas[t]))
        crudo.append(tipo)
        crudo += candidatas[tipo]
        anterior = fila
    return (b"\x89PNG\r\n\x1a\n" + trozo(b"IHDR", struct.pack(">IIBBBBB", ancho, alto, 8, 6, 0, 0, 0)) +
            trozo(b"IDAT", zlib.compress(bytes(crudo), 9)) + trozo(b"IEND", b""))


def filas_de_mapa(datos, nombre):
    """The RGBA rows, from the top, of a 32-bit bitmap with its mask."""
    (cabecera, ancho, alto2, planos, bits, compresion) = struct.unpack_from("<IiiHHI", datos, 0)
    alto = alto2 // 2
    if cabecera != 40 or bits != 32 or compresion != 0 or ancho <= 0 or alto <= 0:
        sys.exit(f"iconos_pagina.py: {nombre}: an image that is not a 32-bit bitmap")
    pixeles = datos[40:40 + 4 * ancho * alto]
    paso_mascara = (ancho + 31) // 32 * 4
    mascara = datos[40 + 4 * ancho * alto:40 + 4 * ancho * alto + paso_mascara * alto]
    # A bitmap whose alpha is 0 everywhere takes its transparency from the
    # mask, as every reader of icons does.
    con_alfa = any(pixeles[i] for i in range(3, len(pixeles), 4))
    filas = []
    for y in range(alto - 1, -1, -1):  # stored from the bottom
        fila = bytearray()
        for x in range(ancho):
            b, g, r, a = pixeles[4 * (ancho * y + x):4 * (ancho * y + x) + 4]
            if not con_alfa:
                a = 0 if mascara[paso_mascara * y + x // 8] & (0x80 >> (x % 8)) else 255
            fila += bytes((r, g, b, a))
        filas.append(bytes(fila))
    return ancho, alto, filas


def convierte(datos, nombre):
    reservado, tipo, n = struct.unpack_from("<HHH", datos, 0)
    entradas, imagenes = [], []
    for k in range(n):
        w, h, colores, r, planos, bits, largo, desde = struct.unpack_from("<BBBBHHII", datos, 6 + 16 * k)
        imagen = datos[desde:desde + largo]
        if not imagen.startswith(b"\x89PNG\r\n\x1a\n"):
            ancho, alto, filas = filas_de_mapa(imagen, nombre)
            imagen = png(ancho, alto, filas)
            planos, bits = 1, 32
        entradas.append([w, h, colores, r, planos, bits, len(imagen)])
        imagenes.append(imagen)
    salida = struct.pack("<HHH", reservado, tipo, n)
    desde = 6 + 16 * n
    for e, imagen in zip(entradas, imagenes):
        salida += struct.pack("<BBBBHHII", *e, desde)
        desde += len(imagen)
    return salida + b"".join(imagenes)


def main():
    destino = sys.argv[1]
    os.makedirs(destino, exist_ok=True)
    for ruta in sys.argv[2:]:
        with open(ruta, "rb") as f:
            datos = convierte(f.read(), ruta)
        final = os.path.join(destino, os.path.basename(ruta))
        with open(final + ".tmp", "wb") as f:
            f.write(datos)
        os.replace(final + ".tmp", final)


if __name__ == "__main__":
    main()
