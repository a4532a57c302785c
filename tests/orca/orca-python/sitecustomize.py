# Loaded by the Python that runs Orca in the listening test, and by no other. Orca writes its debug
# log through a buffer of several kilobytes, so the lines of the last few events reach the file
# only with later ones; the test reads each line as Orca writes it, so the log is line-buffered.
# Nothing else of Orca changes.
import builtins

_open = builtins.open


def _open_debug_log_by_line(file, mode="r", buffering=-1, *args, **kwargs):
    if buffering == -1 and "w" in mode and "b" not in mode and str(file).endswith("orca-debug.log"):
        buffering = 1
    return _open(file, mode, buffering, *args, **kwargs)


builtins.open = _open_debug_log_by_line
