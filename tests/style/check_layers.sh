#!/bin/sh
# Fails, naming each file and include, where the program's source includes
# from a layer above its own, or from a layer beside it: each layer builds
# on those below it alone (CONTRIBUTING.md, "Layers"). Lowest first:
#   0 core/                                    the calculations, standard library only
#   1 ui/desktop/                              what Qt and the desktop give, knowing no window
#   2 ui/model/                                the window model: designs, controls, windows, boxes
#   3 ui/accessibility/ ui/printing/ ui/screens/   side by side, each on the model
#   4 ui/app/                                  the program: start-up, hooks, ways back
# A file may include from its own folder and from any lower layer. The
# calculations include no Qt header either.
set -eu
cd "$1"

rank() {
    case $1 in
    core) echo 0 ;;
    ui/desktop) echo 1 ;;
    ui/model) echo 2 ;;
    ui/accessibility | ui/printing | ui/screens) echo 3 ;;
    ui/app) echo 4 ;;
    *) echo none ;;
    esac
}

findings=$(mktemp)
trap 'rm -f "$findings"' EXIT
files=$(find core ui -name '*.cpp' -o -name '*.h' | sort)
for file in $files; do
    folder=$(dirname "$file")
    own=$(rank "$folder")
    if [ "$own" = none ]; then
        echo "$file: in no layer; give its folder a place in tests/style/check_layers.sh" >>"$findings"
        continue
    fi
    if [ "$folder" = core ] && grep -n '^#include <Q' "$file" >/dev/null; then
        echo "$file: the calculations include Qt: $(grep -m1 '^#include <Q' "$file")" >>"$findings"
    fi
    grep -o '^#include "[^"]*"' "$file" | sed 's/^#include "\(.*\)"$/\1/' | while read -r included; do
        case $included in */*) ;; *) continue ;; esac # beside the file, as a tool's own headers are
        theirs=$(dirname "$included")
        [ "$theirs" = "$folder" ] && continue
        other=$(rank "$theirs")
        if [ "$other" = none ] || [ "$other" -ge "$own" ]; then
            echo "$file (layer $own) includes $included (layer $other)" >>"$findings"
        fi
    done
done
if [ -s "$findings" ]; then
    cat "$findings"
    exit 1
fi
echo "$(echo "$files" | wc -l) files include only from their own folder and lower layers"
