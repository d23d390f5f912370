"""What a script test of the running program found wrong, and its report."""

FAILURES = []


def fail(message):
    FAILURES.append(message)


def check(what, actual, expected):
    if actual != expected:
        fail(f"{what}: {actual!r}, expected {expected!r}")


def report():
    """Prints every failure and the totals; returns the exit status."""
    for failure in FAILURES:
        print("FAIL:", failure)
    print(f"{0 if FAILURES else 1} passed, {1 if FAILURES else 0} failed")
    return 1 if FAILURES else 0
