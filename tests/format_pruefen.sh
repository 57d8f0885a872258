#!/bin/sh
# Every C++ file of the tree is laid out as .clang-format says; a difference fails, named.
# Usage: format_pruefen.sh SOURCE-FOLDER [CLANG-FORMAT]
cd "$1" || exit 2
programm="${2:-clang-format}"
command -v "$programm" > /dev/null || { echo "$programm fehlt (scripts/test installiert es)"; exit 1; }
find model calc graphics adapter ui app tests bench -name '*.cpp' -o -name '*.h' | sort |
    xargs "$programm" --dry-run --Werror
