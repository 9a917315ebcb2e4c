#!/bin/sh
# Under a window manager (openbox, mutter or kwin, the second argument): the
# message box and the input box of the range entry belong to the window that
# asked, Form2 (modal, transient for it, centred on it), not to whatever
# window happens to be active, and cannot be minimised; and the mouse wheel
# over a scroll bar changes nothing.
set -eu
E2E_WM=${2:-openbox}
. "$(dirname "$0")/desktop_session.sh"
start_program_under_window_manager "$1"

click_main_marker Option2
form2=$(window_of Form2)
expect_active "$form2" "opening Form2"

# Fails unless the box is modal, transient for Form2 and centred on it within a pixel.
expect_box_of_form2() {
    box=$(window_of "$1")
    owner=$(xprop -id "$box" WM_TRANSIENT_FOR | sed -n 's/.*window id # //p')
    [ -n "$owner" ] && [ "$((owner))" = "$form2" ] ||
        fail "the box \"$1\" is transient for \"${owner:-no window}\", not for Form2 ($form2)"
    xprop -id "$box" _NET_WM_STATE | grep -q _NET_WM_STATE_MODAL || fail "the box \"$1\" is not modal"
    read -r left top width height <<END
$(frame_of "$form2")
END
    read -r box_left box_top box_width box_height <<END
$(frame_of "$box")
END
    across=$((2 * box_left + box_width - 2 * left - width))
    down=$((2 * box_top + box_height - 2 * top - height))
    echo "box \"$1\": transient for Form2, modal, its middle $((across / 2)),$((down / 2)) px from Form2's"
    [ "${across#-}" -le 2 ] && [ "${down#-}" -le 2 ] || fail "the box \"$1\" is not centred on Form2"
    expect_active "$box" "the box \"$1\""
    expect_not_minimised "$1" "$box"
}

# A box's hints leave minimising out. mutter follows them; openbox and kwin
# offer it all the same (their allowed actions list it) and minimise Form2
# with the box, or the box with Form2: however it is asked, the box and
# Form2 stay on the display, the box active, and no window stands blocked
# by a box out of sight.
expect_not_minimised() {
    if xprop -id "$2" _NET_WM_ALLOWED_ACTIONS | grep -q _NET_WM_ACTION_MINIMIZE; then
        echo "box \"$1\": $E2E_WM offers to minimise it"
    else
        echo "box \"$1\": $E2E_WM does not offer to minimise it"
    fi
    for minimised in "$2" "$form2"; do
        timeout 5 xdotool windowminimize "$minimised" || true
        # Whether the window manager minimised a window and the program
        # brought it back, or the window manager declined, both end where
        # they began: nothing shows that the request has been dealt with,
        # so the test gives it half a second before it looks.
        sleep 0.5
        for window in "$2" "$form2"; do
            for _ in $(seq 50); do
                xprop -id "$window" WM_STATE | grep -q Normal && break
                sleep 0.1
            done
            xprop -id "$window" WM_STATE | grep -q Normal ||
                fail "minimising $minimised left $window minimised while the box \"$1\" is open"
        done
        expect_active "$2" "the box \"$1\" after minimising $minimised"
    done
    echo "box \"$1\": stays on the display, its window too, whichever is minimised"
}

# The range marker is the last stop of Form2's focus order.
keys_to Form2 Tab Tab Tab Tab Tab Tab Tab Tab space
expect_box_of_form2 '^Information$'
keys_to '^Information$' Return
expect_box_of_form2 '^Enter design cg$'
xdotool type --delay 50 "8 to 16"
keys_to '^Enter design cg$' Return
expect_active "$form2" "the range entered"

# The wheel over d2's bar: notches down and sideways. The window must look
# exactly as before, the pointer away from it both times.
xdotool mousemove --sync 5 5
settled_picture "$form2" "$E2E_TMP/before.png"
height=$(xwininfo -id "$form2" | awk '/^ *Height:/ { print $2 }')
# The middle of Hsbd2 (4200,3480 852x252 twips) below the menu bar; the inside area is 403 pixels high.
xdotool mousemove --sync --window "$form2" 308 $((height - 403 + 240))
xdotool click --repeat 3 --delay 100 5
xdotool click --repeat 2 --delay 100 7
xdotool mousemove --sync 5 5
# The wheel must change nothing, and no change is nothing to wait for: the
# test gives the program half a second to show one, then waits until the
# window is still.
sleep 0.5
settled_picture "$form2" "$E2E_TMP/after.png"
changed=$(compare -metric AE "$E2E_TMP/before.png" "$E2E_TMP/after.png" /dev/null 2>&1 || true)
[ "$changed" = 0 ] || fail "the mouse wheel over a scroll bar changed $changed pixels of Form2"
echo "the wheel over d2's bar: Form2 unchanged"

activate "$form2"
keys_to Form2 alt+f x
activate "$(window_of Form1)"
keys_to Form1 alt+f x
expect_program_end "File, Exit"
echo "PASS"
