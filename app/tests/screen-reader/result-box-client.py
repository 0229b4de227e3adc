"""The dialog's result box and path box as a screen reader reads them over AT-SPI, from its own
process: the controls' roles and names, a report's arrival as a text-changed event, the text
interface's text, caret and selection, and a sentence asked for at the very end of the text.

Usage: result-box-client.py DOCUMENT RESULTOR_REPORT
"""
import os
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

PATIENCE = 20  # seconds


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def check(condition, message):
    if not condition:
        fail(message)


def wait_for(find, what):
    deadline = time.monotonic() + PATIENCE
    while time.monotonic() < deadline:
        found = find()
        if found is not None:
            return found
        time.sleep(0.1)
    fail("no " + what + " within %d s" % PATIENCE)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "resultor":
            return app
    return None


def find(root, role, name=None):
    return pyatspi.findDescendant(
        root, lambda node: node.getRole() == role and (name is None or node.name == name))


def get_result(path_box, button, result, document):
    """Runs `document` and returns the result box's text-changed events until its insert."""
    changes = []
    loop = GLib.MainLoop()

    def on_changed(event):
        if event.source == result:
            changes.append((event.type.minor, event.detail1, event.detail2, event.any_data))
            if event.type.minor == "insert":
                loop.quit()

    pyatspi.Registry.registerEventListener(on_changed, "object:text-changed")
    path_box.queryEditableText().setTextContents(document)
    button.queryAction().doAction(0)
    timeout = GLib.timeout_add_seconds(PATIENCE, loop.quit)
    loop.run()
    GLib.source_remove(timeout)
    pyatspi.Registry.deregisterEventListener(on_changed, "object:text-changed")
    return changes


def popups_after(action, settle):
    """Does `action` and returns the menus that show or hide after it, each as (showing, its
    items' names): those up to `settle` seconds after the first, which may take PATIENCE to come
    on a busy machine."""
    seen = []
    loop = GLib.MainLoop()

    def on_showing(event):
        if event.source.getRole() == pyatspi.ROLE_POPUP_MENU:
            menu = event.source
            if not seen:
                GLib.timeout_add(int(settle * 1000), loop.quit)
            seen.append((event.detail1 == 1,
                         [menu.getChildAtIndex(i).name for i in range(menu.childCount)]))

    pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
    GLib.idle_add(lambda: action() and False)
    timeout = GLib.timeout_add_seconds(PATIENCE, loop.quit)
    loop.run()
    GLib.source_remove(timeout)
    pyatspi.Registry.deregisterEventListener(on_showing, "object:state-changed:showing")
    return seen


def press(keysym, shift=False):
    if shift:
        pyatspi.Registry.generateKeyboardEvent(1, None, pyatspi.KEY_LOCKMODIFIERS)
    pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)
    if shift:
        pyatspi.Registry.generateKeyboardEvent(1, None, pyatspi.KEY_UNLOCKMODIFIERS)


def main():
    document, command = sys.argv[1], sys.argv[2]
    # The dialog shows the command's report, byte for byte.
    expected = subprocess.run([command, document], check=True,
                              stdout=subprocess.PIPE).stdout.decode("utf-8")

    app = wait_for(application, "application named resultor on the accessibility bus")
    result = wait_for(lambda: find(app, pyatspi.ROLE_TEXT, "Result"), "result box named Result")
    path_box = find(app, pyatspi.ROLE_TEXT, "Document:")
    check(path_box is not None, "no path box named Document: (the label as its buddy)")
    button = find(app, pyatspi.ROLE_PUSH_BUTTON, "Get the result!")
    check(button is not None, "no button Get the result!")
    states = result.getState()
    check(states.contains(pyatspi.STATE_READ_ONLY), "the result box is not read-only")
    check(not states.contains(pyatspi.STATE_EDITABLE), "the result box is editable")
    check(states.contains(pyatspi.STATE_MULTI_LINE), "the result box is not multi-line")
    text = result.queryText()
    check(text.characterCount == 0, "the result box is not empty at start")

    # A report arrives: the result box says so, as a screen reader hears it.
    changes = get_result(path_box, button, result, document)
    check(changes == [("insert", 0, len(expected), expected)],
          "text-changed events from the result box: %r" % changes)

    # The text interface: the text, caret and selection, in characters.
    check(text.characterCount == len(expected), "characterCount %d" % text.characterCount)
    check(text.getText(0, -1) == expected, "getText(0, -1): %r" % text.getText(0, -1))
    statement = expected.index("Jets")
    text.setSelection(0, statement, statement + 4)
    check(text.getNSelections() == 1, "selections: %d" % text.getNSelections())
    check(tuple(text.getSelection(0)) == (statement, statement + 4),
          "selection %r" % (tuple(text.getSelection(0)),))
    check(text.caretOffset == statement + 4, "caret %d" % text.caretOffset)
    check(text.getText(statement, statement + 4) == "Jets", "the selected text")
    text.setCaretOffset(2)
    check(text.caretOffset == 2 and text.getNSelections() == 0, "the caret set alone")

    # Questions by offset, the last at the very end of the text.
    word = text.getTextAtOffset(statement + 1, pyatspi.TEXT_BOUNDARY_WORD_START)
    check(tuple(word) == ("Jets", statement, statement + 4), "word %r" % (tuple(word),))
    end = text.characterCount
    started = time.monotonic()
    sentence = text.getTextAtOffset(end, pyatspi.TEXT_BOUNDARY_SENTENCE_START)
    taken = time.monotonic() - started
    check(sentence[2] == end and sentence[1] < end and sentence[0] == expected[sentence[1]:end],
          "sentence at the end %r" % (tuple(sentence),))
    check(taken < 2, "the sentence at the end took %.2f s" % taken)

    # A report larger than an event carries: the old text's removal, then the new one's start;
    # the rest is read through the text interface.
    with tempfile.TemporaryDirectory() as folder:
        dense = os.path.join(folder, "dense.txt")
        with open(dense, "w") as out:
            out.write("Ab 1-0 Cd. " * 2000)
        large = subprocess.run([command, dense], check=True,
                               stdout=subprocess.PIPE).stdout.decode("utf-8")
        changes = get_result(path_box, button, result, dense)
    check(len(changes) == 2 and changes[0] == ("delete", 0, len(expected), expected),
          "the old report's removal: %r" % (changes[:1],))
    kind, position, length, data = changes[1]
    check(kind == "insert" and position == 0 and length == len(data)
          and 60000 < length <= 65536 and large.startswith(data),
          "the new report's start: %r" % ((kind, position, length, data[:40]),))
    check(text.characterCount == len(large), "the large report's characterCount")

    # Shift+F10 and the Menu key on a button: the dialog's menu, once; Escape closes it.
    browse = find(app, pyatspi.ROLE_PUSH_BUTTON, "Browse")
    browse.queryComponent().grabFocus()
    wait_for(lambda: True if browse.getState().contains(pyatspi.STATE_FOCUSED) else None,
             "focus on Browse")
    items = ["Close", "", "About Resultor...", "", "Read the whole sentence", "",
             "Save Report As..."]
    for name, keysym, shift in (("Shift+F10", 0xFFC7, True), ("Menu", 0xFF67, False)):
        shown = popups_after(lambda: press(keysym, shift), 2)
        check(shown == [(True, items)], "%s on Browse: %r" % (name, shown))
        hidden = popups_after(lambda: press(0xFF1B), 1)
        check([showing for showing, _ in hidden] == [False],
              "Escape after %s: %r" % (name, hidden))
    print("ok: role, names, text-changed, text, caret, selection, the sentence at the end, "
          "the menu keys")


main()
