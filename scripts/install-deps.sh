#!/usr/bin/env bash
# Installs every Debian package that building, running and testing Vendrix needs.
# Packages already present are left alone; nothing is downloaded outside the package manager.
set -euo pipefail

packages=(
    # toolchain
    g++ cmake ninja-build ccache make pkg-config
    # Qt 6 Widgets and its platform plugins
    qt6-base-dev libqt6opengl6-dev libxkbcommon-dev
    # coroutines over Qt, HTTP server for the loopback sign-in and the test fakes, PDF reading
    qcoro-qt6-dev qt6-httpserver-dev qt6-pdf-dev
    # barcodes and QR codes on documents; a QR decoder for the document tests; PDF to PNG
    libzint-dev libzxing-dev poppler-utils
    # the invoice reader's photo of an invoice (camera capture)
    qt6-multimedia-dev
    # WebP images (product photos re-encoded for the WooCommerce shop)
    qt6-image-formats-plugins
    # the invoice reader's OCR program reads images with tesseract (Spanish data)
    tesseract-ocr tesseract-ocr-spa
    # WSAA signatures, keys and certificate requests
    openssl
    # storage
    libsqlite3-dev sqlite3
    # Ed25519 for recovery codes and HMAC-SHA256 for secret hashing
    libsodium-dev
    # benchmarks
    libbenchmark-dev
    # fonts of the screens and documents; colour emoji for the texts that carry them ("💰", "📅")
    fonts-roboto-unhinted fonts-dejavu-core fonts-noto-color-emoji
    # Qt's own dialogs and buttons in Spanish (qtbase_es)
    qt6-translations-l10n
    # time zones for the date-time tests
    tzdata
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
fi
echo "Instalando: ${missing[*]}"
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
