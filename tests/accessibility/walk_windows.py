#!/usr/bin/python3
"""Drives Vantrell over the accessibility bus, as a screen reader sees it.

    walk_windows.py PROGRAM PHOTO BROKEN BROKEN

Starts PROGRAM with PHOTO and two BROKEN .jpg files that are no photos on
its command line, all in one folder; PHOTO's summary must already exist
there. With the keys a person uses (xdotool) it opens the About box, runs
EXECUTE (the overwrite question, answered No; then the box of the gathered
errors, whose Details it opens over AT-SPI, and the final count) and quits.
In every window it checks that each control a person can reach has a name of
its own, and at the end that the program ended with status 0 and left no
Atk-CRITICAL line on standard error.
Run it inside dbus-run-session, on an X display, without NO_AT_BRIDGE.
"""
import os
import subprocess
import sys
import tempfile
import time

import pyatspi

# What a person can operate or read as a value: each needs a name that says
# what it is for, and no two in one window the same.
CONTROL_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_RADIO_BUTTON,
    pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_LIST,
    pyatspi.ROLE_LIST_BOX, pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_TREE,
    pyatspi.ROLE_PROGRESS_BAR,
}
LIST_ROLES = {pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_BOX, pyatspi.ROLE_TABLE,
              pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_TREE}
TIMEOUT = 30

failures = []


class GaveUp(Exception):
    """The walk cannot go on: a window or control did not come."""


def fail(message):
    print("FAIL: " + message, flush=True)
    failures.append(message)


def wait_for(what, find):
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        try:
            found = find()
        except Exception:  # a window going away under the walk
            found = None
        if found:
            return found
        time.sleep(0.1)
    raise GaveUp("gave up waiting for " + what)


def descendants(node):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield child
            yield from descendants(child)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def application_of(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def window_named(app, name):
    for i in range(app.childCount):
        window = app.getChildAtIndex(i)
        if window is not None and window.name == name and showing(window):
            return window
    return None


def window_with_text(app, text):
    """The showing dialog or alert with a label holding text."""
    for i in range(app.childCount):
        window = app.getChildAtIndex(i)
        if window is None or not showing(window):
            continue
        for node in descendants(window):
            if node.getRole() == pyatspi.ROLE_LABEL and text in node.name:
                return window
    return None


def control(window, role, name):
    for node in descendants(window):
        if node.getRole() == role and node.name == name and showing(node):
            return node
    raise GaveUp("no %s named %r in %r" % (pyatspi.Role(role), name, window.name))


def type_keys(pid, title, *keys):
    """Keys to the program's window of that title, as a person types them.

    Not an AT-SPI action: the toolkit carries an action out inside the bus
    call, and a modal dialog opened there leaves the bus without answers.
    """
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid), "--name",
                            "^%s$" % title], capture_output=True, text=True, timeout=TIMEOUT)
    windows = found.stdout.split()
    if not windows:
        raise GaveUp("no X window titled %r" % title)
    subprocess.run(["xdotool", "windowfocus", "--sync", windows[-1], "key", *keys],
                   check=True, timeout=TIMEOUT)


def press(node):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("click", "press", "activate", "toggle"):
            action.doAction(i)
            return
    action.doAction(0)


def check_names(window, what):
    """Every control a person can reach has a non-empty name of its own.

    Every node's states are read, as a screen reader reads them: a widget
    that cannot answer leaves an Atk-CRITICAL line on standard error.
    """
    seen = {}
    for node in descendants(window):
        if not showing(node) or node.getRole() not in CONTROL_ROLES:
            continue
        role = node.getRoleName()
        if not node.name.strip():
            fail("%s: a %s without a name" % (what, role))
        elif node.name in seen:
            fail("%s: a %s and a %s both named %r" % (what, seen[node.name], role, node.name))
        else:
            seen[node.name] = role
    print("%s: %d named controls: %s" % (what, len(seen), sorted(seen)), flush=True)
    return seen


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def main():
    program, photo, *broken = sys.argv[1:]
    with tempfile.TemporaryFile() as errors:
        process = subprocess.Popen([program, photo, *broken], stderr=errors)
        process_status = 0
        try:
            walk(process.pid, photo, broken)
            process_status = process.wait(timeout=TIMEOUT)
        except (GaveUp, subprocess.TimeoutExpired) as stopped:
            fail(str(stopped))
        finally:
            if process.poll() is None:
                process.kill()
                process.wait()
        errors.seek(0)
        stderr = errors.read().decode("utf-8", "replace")
    if process_status != 0:
        fail("the program ended with status %d" % process_status)
    criticals = [line for line in stderr.splitlines() if "Atk-CRITICAL" in line]
    if criticals:
        fail("%d Atk-CRITICAL lines, the first: %s" % (len(criticals), criticals[0]))
    if failures:
        sys.stderr.write(stderr)
        print("accessibility check failed: %d problems" % len(failures))
        return 1
    print("accessibility check passed")
    return 0


def walk(pid, photo, broken):
    app = wait_for("the program on the accessibility bus", lambda: application_of(pid))
    frame = wait_for("the main window", lambda: window_named(app, "Vantrell"))

    # The command line's photos are the selection, the output folder theirs.
    check_names(frame, "main window")
    inputs = control(frame, pyatspi.ROLE_TEXT, "Input files")
    wait_for("the command line's photos in the input list",
             lambda: text_of(inputs) == "".join(path + "\n" for path in sorted([photo, *broken])))
    folder = control(frame, pyatspi.ROLE_TEXT, "Output folder")
    if text_of(folder) != os.path.dirname(photo):
        fail("output folder %r, not the photos' folder" % text_of(folder))

    # The About box, from its key.
    type_keys(pid, "Vantrell", "F1")
    about = wait_for("the About box", lambda: window_named(app, "About Vantrell..."))
    check_names(about, "About box")
    labels = [node.name for node in descendants(about) if node.getRole() == pyatspi.ROLE_LABEL]
    for expected in ("Vantrell v", "by TORVANE SOFTWARE", "Copyright", "MIT License"):
        if not any(expected in label for label in labels):
            fail("About box: no text with %r among %r" % (expected, labels))
    pictures = [node.name for node in descendants(about)
                if node.getRole() in (pyatspi.ROLE_IMAGE, pyatspi.ROLE_ICON)]
    if len(pictures) != 2 or not all(pictures):
        fail("About box: pictures named %r among %r" % (pictures, [
            (node.getRoleName(), node.name) for node in descendants(about)]))
    type_keys(pid, r"About Vantrell\.\.\.", "Escape")
    wait_for("the About box to close", lambda: not window_named(app, "About Vantrell..."))

    # EXECUTE by its mnemonic: the photo's summary is there already, so the
    # run asks first; the progress dialog is up behind the question.
    type_keys(pid, "Vantrell", "alt+e")
    question = wait_for("the overwrite question", lambda: window_with_text(app, "already exists"))
    check_names(question, "overwrite question")
    check_names(wait_for("the progress dialog", lambda: window_named(app, "Progress")),
                "progress dialog")
    type_keys(pid, question.name, "alt+n")

    # The broken photos' errors come in one box, with Details.
    messages = wait_for("the gathered errors", lambda: window_with_text(app, "Error on input"))
    check_names(messages, "errors box")
    details = [node for node in descendants(messages)
               if node.getRole() == pyatspi.ROLE_TOGGLE_BUTTON and showing(node)]
    if details:
        press(details[0])
        wait_for("the details", lambda: any(
            node.getRole() in LIST_ROLES and showing(node) for node in descendants(messages)))
        check_names(messages, "errors box with its details")
    else:
        fail("errors box: no Details button")
    type_keys(pid, messages.name, "Escape")

    count = wait_for("the final count", lambda: window_with_text(app, "Extracted EXIF"))
    check_names(count, "count box")
    type_keys(pid, count.name, "Escape")
    wait_for("the count box to close", lambda: not window_with_text(app, "Extracted EXIF"))

    type_keys(pid, "Vantrell", "alt+q")


if __name__ == "__main__":
    sys.exit(main())
