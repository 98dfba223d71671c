#!/usr/bin/env bash
# Fails when a logic folder includes a platform header, or the base library anything but itself and std.
set -u
src=$1
logic=(common util data businesslogic adapter animation audio ads analytics)
pattern='#[[:space:]]*include[[:space:]]*[<"](engine/|main/|SDL|GL|GLES|EGL|AL/|al\.h|btBullet|Bullet|BulletCollision|BulletDynamics|LinearMath|glm/|spdlog/)'
status=0
for dir in "${logic[@]}"; do
    [ -d "$src/$dir" ] || continue
    if hits=$(grep -rnE "$pattern" "$src/$dir"); then
        echo "platform include in a logic folder:"
        echo "$hits"
        status=1
    fi
done
# The base library sits below the engine and the logic: its own headers and the standard library only.
if [ -d "$src/base" ]; then
    if hits=$(grep -rnE '#[[:space:]]*include' "$src/base" |
        grep -vE '#[[:space:]]*include[[:space:]]*("base/[^"]+"|<[a-z_]+>)'); then
        echo "non-standard include in the base library:"
        echo "$hits"
        status=1
    fi
fi
exit $status
