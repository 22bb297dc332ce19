# Sourced: without a DISPLAY, starts Xvfb so Qt Quick renders through Mesa's llvmpipe OpenGL.
if [ -z "${DISPLAY:-}" ]; then
    for n in $(seq 90 140); do
        { [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; } && continue
        Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
        TARNWICK_XVFB_PID=$!
        export DISPLAY=":$n"
        for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.1; done
        trap 'kill $TARNWICK_XVFB_PID 2>/dev/null || true' EXIT
        echo "Started Xvfb on $DISPLAY"
        break
    done
fi
export LIBGL_ALWAYS_SOFTWARE=1
