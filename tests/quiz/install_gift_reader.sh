#!/bin/sh
# Installs the GIFT reader the quiz test reads with (gift-pegjs, as
# package-lock.json pins it) into FOLDER/node_modules, from the npm registry
# the first time and again only when the lock file changes.
# Usage: install_gift_reader.sh SOURCE_FOLDER FOLDER
set -e
source=$1
folder=$2
mkdir -p "$folder"
if cmp -s "$source/package-lock.json" "$folder/package-lock.json" && [ -d "$folder/node_modules/gift-pegjs" ]; then
    echo "gift-pegjs is installed"
    exit 0
fi
cp "$source/package.json" "$source/package-lock.json" "$folder/"
npm ci --prefix "$folder" --ignore-scripts --no-audit --no-fund
