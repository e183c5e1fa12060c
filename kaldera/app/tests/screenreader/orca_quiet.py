# Starts the Orca screen reader with no speech server: what Orca would say stays in its debug
# log, as "SPEECH OUTPUT: '...'" lines, each written out at once. Arguments are Orca's own.
import runpy
import sys

sys.path.insert(0, "/usr/lib/python3/dist-packages")
from orca import debug, speech  # noqa: E402

_println = debug.println


def println(level, text="", timestamp=False):
    _println(level, text, timestamp)
    if debug.debugFile:
        try:
            debug.debugFile.flush()
        except OSError:
            pass


debug.println = println
speech._initSpeechServer = lambda module, voice: None
sys.argv = ["/usr/bin/orca"] + sys.argv[1:]
runpy.run_path("/usr/bin/orca", run_name="__main__")
