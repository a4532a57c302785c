# Loaded by the Python that runs Orca in the listening tests, and by no other. Two things change,
# nothing else of Orca:
# - Orca writes its debug log through a buffer of several kilobytes, so the lines of the last few
#   events reach the file only with later ones; the test reads each line as Orca writes it, so the
#   log is line-buffered.
# - Orca refuses to start while any process of the same user is named orca: the player's own
#   screen reader, or the other suite's listening test. The test's Orca runs in a session of its
#   own (setsid) and looks for another Orca in that session alone.
import builtins
import subprocess

_open = builtins.open


def _open_debug_log_by_line(file, mode="r", buffering=-1, *args, **kwargs):
    if buffering == -1 and "w" in mode and "b" not in mode and str(file).endswith("orca-debug.log"):
        buffering = 1
    return _open(file, mode, buffering, *args, **kwargs)


builtins.open = _open_debug_log_by_line

_Popen = subprocess.Popen


class _OrcasOfThisSessionOnly(_Popen):
    def __init__(self, args, *rest, **kwargs):
        if isinstance(args, str) and args.startswith("pgrep -u ") and args.endswith(" -x orca"):
            args += " -s 0"
        super().__init__(args, *rest, **kwargs)


subprocess.Popen = _OrcasOfThisSessionOnly
