# Starts the Orca screen reader with no speech server: what Orca would say stays in its debug
# log, as "SPEECH OUTPUT: '...'" lines, each written out at once.
#   orca_quiet.py LOG_FILE
# It leaves every other Orca alone: it neither replaces nor refuses to run beside one, and it
# does not take the process name "orca", by which Orca's own start-up finds (and, when asked to
# replace, kills) the others of the same user. So checks running at the same time, for this
# program or another, do not end each other.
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

# Orca's launcher, for its definitions only: its start-up is done here without the parts that
# deal with other Orcas.
launcher = runpy.run_path("/usr/bin/orca", run_name="orca_launcher")
sys.argv = ["orca", "-d", "braille", "--debug-file=" + sys.argv[1]]
args, _ = launcher["Parser"]().parse_known_args()
debug.debugLevel = debug.LEVEL_ALL
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(args.debug_file, "w")
if not launcher["inGraphicalDesktop"]():
    print("orca_quiet.py: no display")
    sys.exit(1)

from orca import orca  # noqa: E402

manager = orca.getSettingsManager()
manager.activate(args.user_prefs, getattr(args, "settings", {}))
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
