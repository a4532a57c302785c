# shellcheck shell=bash
# Looking at the screen: screenshots kept for a person, pixels and regions read from them.
# SHOT_DIR holds the kept screenshots; WORK_DIR the throwaway ones.

# Saves the whole screen as $SHOT_DIR/<name>.png and prints the file's path.
take_shot() {
    local file="$SHOT_DIR/$1.png"
    import -window root "$file"
    echo "$file"
}

# A screenshot only looked at once, not kept.
scratch_shot() {
    local file="$WORK_DIR/scratch.png"
    import -window root "$file"
    echo "$file"
}

# Prints the colour of each given screen point ("x y" arguments) as RRGGBB, one a line.
pixels_at() {
    local shot=$1 format="" point x y
    shift
    for point in "$@"; do
        read -r x y <<<"$point"
        format+="%[hex:u.p{$x,$y}]\n"
    done
    convert "$shot" -format "$format" info:
}

# Reads the colours of the given points into PIXELS; fails unless every point was read,
# so that a loop over them can never pass by having nothing to look at.
PIXELS=()
read_pixels() {
    local shot=$1
    shift
    mapfile -t PIXELS < <(pixels_at "$shot" "$@")
    ((${#PIXELS[@]} == $#)) || fail "read ${#PIXELS[@]} of $# pixels from $shot"
}

pixel_at() {
    pixels_at "$1" "$2"
}

# The current colour of one screen point.
pixel_now() {
    pixel_at "$(scratch_shot)" "$1"
}

# A digest of the pixels of a screen rectangle "x y width height", with optional rectangles
# (the same form) blacked out first, so that what is drawn over a region can be left aside.
region_digest() {
    local shot=$1 region=$2 mask x y width height
    shift 2
    local draw=()
    for mask in "$@"; do
        read -r x y width height <<<"$mask"
        draw+=(-draw "rectangle $x,$y $((x + width - 1)),$((y + height - 1))")
    done
    read -r x y width height <<<"$region"
    convert "$shot" -fill black "${draw[@]}" -crop "${width}x${height}+${x}+${y}" +repage rgb:- | md5sum | cut -d' ' -f1
}
