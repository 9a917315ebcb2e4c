#!/bin/sh
# Pasting into the two text boxes (the information screen's notes, the help
# text) under a window manager, on a display where no program owns the
# clipboard or the selection, as on a freshly started desktop: Ctrl+V,
# Shift+Insert and a middle click paste nothing, the program keeps running
# and what was typed stays. Then text that another program puts on the
# clipboard pastes as usual.
set -eu
. "$(dirname "$0")/desktop_session.sh"
E2E_CLIPBOARD_PID=
trap 'stop_process "$E2E_CLIPBOARD_PID"; stop_desktop' EXIT
start_program_under_window_manager "$1"

for selection in clipboard primary; do
    if xclip -o -selection "$selection" >/dev/null 2>&1; then
        fail "some program owns the $selection on a fresh display: the test would not paste nothing"
    fi
done

expect_running() {
    kill -0 "$E2E_PROGRAM_PID" 2>/dev/null || {
        status=0
        wait "$E2E_PROGRAM_PID" || status=$?
        E2E_PROGRAM_PID=
        fail "the program ended with status $status on $1"
    }
}

# paste_nothing WINDOW X Y: the three ways of pasting into the text box that
# has the keyboard, the middle click at X,Y of the window's inside area.
paste_nothing() {
    keys_to "$1" ctrl+v
    expect_running "Ctrl+V in $1"
    keys_to "$1" shift+Insert
    expect_running "Shift+Insert in $1"
    xdotool mousemove --window "$(window_of "$1")" "$2" "$3" click 2
    # A crash on the click shows nowhere but in the program's end: the test
    # gives it the time a user takes to look back at the window.
    sleep 0.3
    expect_running "a middle click in $1"
    echo "$1: Ctrl+V, Shift+Insert and a middle click with nothing to paste"
}

# The text of the box that has the keyboard, copied to the clipboard and
# read back once the program has put it there in place of what was there:
# a stand-in, or the text given, which a paste just asked for may still be
# taking (the program handles its keys in order, so its copy comes after).
copied_text() {
    stand_in=${1:-nothing copied yet}
    [ $# -gt 0 ] || printf '%s' "$stand_in" | xclip -selection clipboard
    keys ctrl+a ctrl+c
    wait_until "the copied text on the clipboard" copied_anew
    xclip -o -selection clipboard
}
copied_anew() {
    on_clipboard=$(xclip -o -selection clipboard 2>/dev/null) && [ "$on_clipboard" != "$stand_in" ]
}

# The information screen: its focus starts on "Exit  to program"; Tab
# reaches the notes. The box is 16,88 473x73 inside the window, whose inside
# area is 413 pixels high under its menu bar.
click_main_marker Option1
form3=$(window_of Form3)
activate "$form3"
keys_to Form3 Tab
xdotool type --delay 20 "Notes for the inspector "
height=$(xwininfo -id "$form3" | awk '/^ *Height:/ { print $2 }')
paste_nothing Form3 200 $((height - 413 + 88 + 50))

# The help screen opens with the keyboard in its text.
keys_to_main_screen alt+h
form7=$(window_of Form7)
activate "$form7"
xdotool type --delay 20 "Read first "
paste_nothing Form7 100 120

help=$(copied_text)
case "$help" in
"Read first "*Contents:-*) echo "Form7: the typed words and the help text are kept" ;;
*) fail "the help text changed: $(echo "$help" | head -n 2)" ;;
esac

activate "$form3"
notes=$(copied_text)
case "$notes" in
"Notes for the inspector If the designer shows a datum"*) echo "Form3: the notes and the stored text are kept" ;;
*) fail "the notes changed: $(echo "$notes" | head -n 2)" ;;
esac

# Text that another program owns pastes as usual, at the caret.
printf 'pasted from elsewhere ' | xclip -quiet -selection clipboard >/dev/null 2>&1 &
E2E_CLIPBOARD_PID=$!
clipboard_offers() {
    [ "$(xclip -o -selection clipboard 2>/dev/null)" = "pasted from elsewhere " ]
}
wait_until "the clipboard offering the text" clipboard_offers
keys_to Form3 ctrl+Home ctrl+v
expect_running "pasting text"
notes=$(copied_text "pasted from elsewhere ")
case "$notes" in
"pasted from elsewhere Notes for the inspector If the designer"*) echo "Form3: text on the clipboard pastes" ;;
*) fail "text on the clipboard did not paste: $(echo "$notes" | head -n 1)" ;;
esac

keys_to_main_screen alt+f x
expect_program_end "File, Exit"
echo "PASS"
