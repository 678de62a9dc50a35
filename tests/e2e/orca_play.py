#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays a game of the running program by keys with Orca listening, and checks, step by step,
what Orca spoke (from its debug log) against the values the program then shows (read from its
accessibility tree): the dialogs' values when they open, what every command changed, the text
boxes read whole, refused access keys, the flat review of the main window, the message box that
ends the game. What Orca said and then cut short itself, before any key, is not heard: a
command's result and a box that ends the game must not be among it.

Usage: orca_play.py MAIN_WINDOW_ID ORCA_LOG
"""

import ctypes
import re
import sys
import time

import pyatspi
from orca import orca_platform

import screen_reader_play as tree
from screen_reader_play import TITLE, Failure, check, check_true, xdotool

# Orca logs every utterance as "HH:MM:SS.ffffff - SPEECH OUTPUT: 'text'" and its voice.
UTTERANCE = re.compile(r" - SPEECH OUTPUT: '(.*)' ?\[?\{'established'")
# Orca stops its speech for each key, and for some events, as a window's activation: what it
# was saying then is cut short, what it says next is heard. The key's own comes first.
KEY_PRESSED = re.compile(r"^vvvvv PROCESS ATSPI_KEY_PRESSED_EVENT: ?'")
INTERRUPTED = " Interrupting presentation"
# Orca ends its log of a key press it handled so; Orca 51 handles a press apart from taking it.
KEY_HANDLED = re.compile(r"^\^\^\^\^\^ (PROCESS|HANDLE) ATSPI_KEY_PRESSED_EVENT: ?'.*' \((\d+)\)")
# Orca 48 and 51 log each event they queue and take from their queue, by its counter.
QUEUED = re.compile(r" - EVENT MANAGER: (Queued|Dequeued) .*counter: (\d+)")
# Orca 48 takes the focus in a window that opened without a word when it comes to a key after
# the window (as to the test's keys, pressed and let go at once) and before the focus event.
FOCUS_TAKEN = re.compile(r" - FOCUS MANAGER: Changing locus of focus from \[dialog: '(.*)'\] to "
                         r"\[(text|radio button): '(.*)'\] ?\. Notify: False")
# What Orca 43, 48 and 51 word apart (each release its own way), one way: Orca 43 ends a
# phrase with a period and calls a push button so, it says a window's, a group's and a menu's
# role where newer ones may not, and a newer one has no space before a colon.
ROLE_SAID_OR_NOT = re.compile(r" (frame|panel|menu)$")
WINDOW_ROLE_SAID_OR_NOT = re.compile(r"^([^ ].*?\.\.\.) dialog\b")
# Orca 48 and 51 present the events of a burst by priority, not in the order they came: the
# focus a control of the main window or its menu had just before a window opened, or that a
# closing window left, and on Orca 48 a message box the command opened, are said before the
# message that came with them, and Orca says a window again as it comes back to it.
REORDERS_EVENTS = int(orca_platform.version.split(".")[0]) >= 48
# The main window's title as Orca says it when the window activates; Orca may add how many
# other windows of the program are open.
MAIN_TITLE = re.compile(re.escape(TITLE) + r"(( frame)? \d+ unfocused dialogs?)?")
# Orca is slow on a loaded machine; a step that is not spoken within this is not spoken.
WAIT_SECONDS = 60
TYPED_NAME = "Gecko Farm 7"
RULES_START = "1. The objective of this game is to have $10,000 money."
RULES_END = "he will declare BANKCRUPT."
ABOUT_TEXT = (f"{TITLE} Version 0.1.1 "
              "Buy geckos, sell geckos, and reach 10000 money before you fall to -150. "
              "A fair business in gecko meat industry(he he he)...")
ABOUT_LINES = [TITLE, "Version 0.1.1", "Buy geckos, sell geckos,", "and reach 10000 money",
               "before you fall to -150.", "A fair business in gecko meat industry(he he he)..."]


def plain(text):
    """An utterance, or what one is expected to be, as every release's words are compared."""
    text = text.strip().rstrip(".").rstrip()
    text = re.sub(r"\s+:", ":", text.replace("push button", "button"))
    # Orca 51 leaves a window's role out where the focus in it came at once.
    text = WINDOW_ROLE_SAID_OR_NOT.sub(r"\1", text)
    return ROLE_SAID_OR_NOT.sub("", text)


def keypad(*keys, speech=None):
    """Presses each key by its key code, "+" holding the key before it, as a keyboard does:
    xdotool holds the modifiers of the first level it finds a key's symbol on, and in the
    keyboard data of unstable that is Alt for the keypad's keys, which Orca then ignores.
    Given Orca's speech, a key is held until Orca has handled its press."""
    x11 = ctypes.CDLL("libX11.so.6")
    xtst = ctypes.CDLL("libXtst.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XStringToKeysym.restype = ctypes.c_ulong
    x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
    x11.XKeysymToKeycode.restype = ctypes.c_ubyte
    x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                       ctypes.c_ulong]
    x11.XFlush.argtypes = x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    x11.XAutoRepeatOff.argtypes = x11.XAutoRepeatOn.argtypes = [ctypes.c_void_p]
    display = x11.XOpenDisplay(None)
    check_true("the X display opened for the keypad", display)
    try:
        for key in keys:
            codes = [x11.XKeysymToKeycode(display, x11.XStringToKeysym(name.encode()))
                     for name in key.split("+")]
            check_true(f"{key} has a key code", all(codes))
            handled = speech.keys_handled(codes[-1]) if speech else 0
            # Held for a moment, as a finger holds it, and until Orca handled it: Orca 51
            # handles a review key after its press comes, takes one let go before that as
            # another key, and starts its review anew from the focus (seen on a loaded machine).
            # The test's own X server repeats no key held so.
            x11.XAutoRepeatOff(display)
            for code in codes:
                xtst.XTestFakeKeyEvent(display, code, True, 0)
            x11.XFlush(display)
            time.sleep(0.08)
            if speech:
                tree.wait_for(f"Orca to handle {key}",
                              lambda: speech.keys_handled(codes[-1]) > handled, WAIT_SECONDS)
            for code in reversed(codes):
                xtst.XTestFakeKeyEvent(display, code, False, 0)
            x11.XAutoRepeatOn(display)
            x11.XFlush(display)
    finally:
        x11.XCloseDisplay(display)


class Speech:
    """What Orca said, utterance by utterance, as its log grows, each in plain()'s words.
    Orca 48 and 51 say a notification's role apart from its text, Orca 43 a radio button's
    state apart from its name: each such pair is one utterance here."""

    def __init__(self, path):
        self.file = open(path, encoding="utf-8", errors="replace")
        self.partial = ""
        # An utterance whose text runs over lines (a line of text with its line feed).
        self.unfinished = None
        # The program's messages are announcements on Qt 6.8 and later, notifications before;
        # Orca says an announcement's text alone, the harness words both alike.
        self.announcing = False
        # The counters of the events Orca queued and of those it has taken from its queue.
        self.queued, self.dequeued = set(), set()
        self.said = []
        self.role_first = None
        # (dialog, text box) where Orca took the focus silently, with the utterance count then.
        self.taken = []
        # (dialog, option) where Orca took the focus silently, with the utterance count then.
        self.options_taken = []
        # What a step must have said once: (where its speech starts, phrases, the step).
        self.once = []
        # The utterances an interrupt of no key's cut short, by index; where the speech that
        # is still to be heard starts; whether a key's interrupt is still to come.
        self.cut = set()
        self.speaking_from = 0
        self.key_pressed = False
        # Key presses Orca handled, by key code and how it logs their end; whether it
        # handles presses apart from taking them.
        self.handled = {}
        self.handles_apart = False

    def read(self):
        data = self.file.read()
        if data:
            self.partial += data
            *lines, self.partial = self.partial.split("\n")
            for line in lines:
                if self.unfinished is not None:
                    line = self.unfinished + " " + line
                    self.unfinished = None
                match = UTTERANCE.search(line)
                if match:
                    text = plain(match.group(1))
                    self.hear(f"notification {text}" if self.announcing else text)
                    self.announcing = False
                elif " - EVENT MANAGER: Processing object:announcement" in line:
                    self.announcing = True
                elif " - SPEECH OUTPUT: '" in line:
                    self.unfinished = line
                elif KEY_PRESSED.match(line):
                    self.key_pressed = True
                elif handled := KEY_HANDLED.match(line):
                    self.handles_apart |= handled.group(1) == "HANDLE"
                    key = (handled.group(1), int(handled.group(2)))
                    self.handled[key] = self.handled.get(key, 0) + 1
                elif INTERRUPTED in line:
                    if not self.key_pressed:
                        self.cut.update(range(self.speaking_from, len(self.said)))
                    self.key_pressed = False
                    self.speaking_from = len(self.said)
                if event := QUEUED.search(line):
                    (self.queued if event.group(1) == "Queued" else self.dequeued).add(
                        int(event.group(2)))
                taken = FOCUS_TAKEN.search(line)
                if taken and taken.group(2) == "text":
                    self.taken.append((taken.group(1), plain(taken.group(3)), len(self.said)))
                elif taken:
                    self.options_taken.append((taken.group(1), taken.group(3), len(self.said)))
        return self.said

    def hear(self, text):
        if text == "notification":
            self.role_first = text
        elif self.role_first:
            self.said.append(f"{self.role_first} {text}")
            self.role_first = None
        elif text in ("selected radio button", "not selected radio button") and self.said:
            self.said[-1] += " " + text
        else:
            self.said.append(text)

    def mark(self):
        """Where the next step's speech starts, and so where the last one's ends: each phrase
        that step was to say once, it said once, whatever said it."""
        said = self.read()
        for start, phrases, what in self.once:
            for phrase in phrases:
                pattern = re.compile(r"(?<![\w-])" + re.escape(phrase) + r"(?!\w)")
                check(f"{what}: times Orca said {phrase!r}", 1,
                      sum(len(pattern.findall(s)) for s in said[start:]))
        self.once.clear()
        return len(said)

    def said_once(self, mark, notification, what):
        """Has the next mark() check that each part of a notification was said once since
        mark: in the notification, and nowhere else (as in a value's name change)."""
        phrases = re.split(r"[,.] ", plain(notification).removeprefix("notification "))
        self.once.append((mark, phrases, what))

    def since(self, mark):
        return self.read()[mark:]

    def keys_handled(self, code):
        """How many presses of the key of this code Orca has handled."""
        self.read()
        return self.handled.get(("HANDLE" if self.handles_apart else "PROCESS", code), 0)

    def cut_since(self, mark):
        """What Orca said since mark and then cut short itself, as a player never hears it."""
        said = self.read()
        return [said[i] for i in sorted(self.cut) if i >= mark]

    def wait(self, what, mark, probe):
        """Polls the speech since mark until probe(speech) gives something true."""
        deadline = time.monotonic() + WAIT_SECONDS
        while True:
            result = probe(self.since(mark))
            if result:
                return result
            if time.monotonic() > deadline:
                raise Failure(f"Orca did not say {what} within {WAIT_SECONDS} s; it said "
                              f"{self.since(mark)}")
            time.sleep(0.05)

    def wait_for(self, mark, text):
        """Waits until Orca said exactly text; returns its index among the speech since mark."""
        text = plain(text)
        return self.wait(repr(text), mark, lambda said: text in said and said.index(text) + 1) - 1

    def wait_matching(self, mark, pattern):
        regex = re.compile(pattern)
        return self.wait(f"something matching {pattern!r}", mark,
                         lambda said: next((s for s in said if regex.fullmatch(s)), None))


def notifications(said):
    return [s for s in said if s.startswith("notification ")]


def trade_values(kind, money, stock, price):
    """What a trade dialog's box says of the dialog's values, after its own text."""
    if kind == "buy":
        return f"Money {money}. Gecko Cost {price}."
    return f"Money {money}. Gecko {stock}. Gecko sell value (per 10) {price}."


def spoken_changes(values, names, switches=None):
    """The notification of a command: the values it wrote, then, given switches=(before,
    after), the commands it switched on or off."""
    said = "notification " + ", ".join(f"{name} {values[name]}" for name in names) + "."
    if switches and tree.switch_changes(*switches):
        said += " " + tree.switch_changes(*switches)
    return said


class Player:
    def __init__(self, main_window_id, log):
        self.speech = Speech(log)
        self.speech.wait("'Screen reader on.'", 0, lambda said: "Screen reader on" in said)
        self.prog = tree.Program(main_window_id)
        # What can have the focus in the main window: the buttons and the pictures.
        self.main_controls = [self.prog.commands[(c, "push button")] for c in tree.COMMANDS]
        self.main_controls += [n for n in tree.walk(self.prog.frame) if tree.role_of(n) == "image"]

    def focus_main(self):
        """Brings the main window to the front and waits until a control in it has the
        focus, so that an access key pressed next goes to that control."""
        self.prog.focus_main()
        self.wait_main_focused()

    def key(self, *keys):
        for key in keys:
            xdotool("key", key)

    def type(self, text):
        """Types key by key, each once Orca has echoed the one before, so that no key waits
        on Orca's answer behind another."""
        for char in text:
            mark = self.speech.mark()
            xdotool("type", "--", char)
            # Orca 51 echoes a dash as itself.
            echoes = {" ": ("space",), "-": ("dash", "-")}.get(char, (char.lower(),))
            self.speech.wait(f"the echo of {char!r}", mark,
                             lambda said: any(s.lower() in echoes for s in said))
        # Orca 48 takes focus events before the caret moves of typing: a key that moves the
        # focus before Orca handled them has it take a caret move of the box it left as a
        # move back to that box. A player lets Orca finish with the typing first.
        tree.wait_for("Orca done with the typing", lambda: self.speech.read() is not None and
                      self.speech.queued <= self.speech.dequeued, WAIT_SECONDS)

    def wait_dialog(self, title):
        return tree.wait_for(f"the {title} dialog", lambda: self.prog.window("dialog", title),
                             WAIT_SECONDS)

    def dialog_closed(self, dialog, title):
        """Waits until the dialog is gone and a control of the main window has the focus."""
        tree.wait_for(f"the {title} dialog closed",
                      lambda: all(w != dialog for w in self.prog.windows()), WAIT_SECONDS)
        self.wait_main_focused()

    def main_focused(self):
        return tree.has(self.prog.frame, pyatspi.STATE_ACTIVE) and any(
            tree.has(c, pyatspi.STATE_FOCUSED) for c in self.main_controls)

    def wait_main_focused(self):
        tree.wait_for("a control of the main window focused", self.main_focused, WAIT_SECONDS)

    def wait_focus_in_dialog(self, mark, dialog, title, focus, box):
        """Waits until Orca reads the focus of a dialog that opened (or takes it silently, as
        Orca 48 may), and the box has it. The menu bar must not take the Alt of the access key
        ("File."): Qt's accessibility bridge hands a key's Alt to the program late when Orca
        answers late, as on a loaded machine."""
        prompt = plain(plain(focus).removesuffix(" text"))

        def focus_found(said):
            if any(t[:2] == (title, prompt) and t[2] >= mark for t in self.speech.taken):
                return plain(focus)
            return next((s for s in said if s in (plain(focus), "File")), None)
        found = self.speech.wait(repr(focus), mark, focus_found)
        check(f"{title}: the focus Orca read", plain(focus), found)
        tree.wait_for(f"the box of {title} focused",
                      lambda: tree.has(box, pyatspi.STATE_FOCUSED), WAIT_SECONDS)
        return plain(focus) in self.speech.since(mark)

    def wait_box_values(self, mark, focus, values, what):
        """Waits until Orca says the values of a trade dialog right after its box, as the box
        describes them."""
        at = self.speech.wait_for(mark, values)
        said = self.speech.since(mark)
        check(f"{what}: the values right after the box", plain(focus), said[at - 1])
        check(f"{what}: the values said once", 1, said.count(plain(values)))

    def trade_dialog_opens(self, mark, kind, before):
        """Waits for a trade dialog to open and its box to have the focus. Orca says the
        dialog's title, the box and its values, unless the test's next key comes first (Orca
        48 then takes the focus silently): gives the dialog, its title and the box's prompt."""
        title = "Buy Gecko..." if kind == "buy" else "Sell Gecko..."
        dialog = self.wait_dialog(title)
        prompt = "How much gecko.." if kind == "buy" else "How much gecko to sell :"
        values = trade_values(kind, before["Money"], before["Gecko stock"],
                              before["Buy value" if kind == "buy" else "Sell value"])
        box = tree.find(dialog, "text", prompt)
        if self.wait_focus_in_dialog(mark, dialog, title, f"{prompt} text.", box):
            self.wait_box_values(mark, f"{prompt} text.", values, title)
        return dialog, title, prompt, box

    def of_main_window(self, utterance):
        """Whether Orca said this of a control of the main window or its menus: its name
        (with its role) or its description."""
        if not hasattr(self, "main_names"):
            nodes = list(tree.walk(self.prog.frame))
            self.main_names = {plain(t) for n in nodes for t in (n.name, n.description) if t}
        name = re.sub(r" (button( grayed)?|image)$", "", utterance)
        return name in self.main_names

    @staticmethod
    def of_box(utterance):
        """Whether Orca said this of a message box that ends a game: its title, text or button."""
        texts = (tree.WIN, tree.GAME_OVER, tree.BANKRUPT, tree.CHEATING)
        return utterance in (plain(f"alert {TITLE}."), plain("OK push button."),
                             *(plain(t) for t in texts))

    def check_opened_once(self, said, title, what):
        opened = [i for i, s in enumerate(said) if s.startswith(plain(title + " dialog"))]
        check_true(f"{what}: the title said", opened)
        again = [i for before, i in zip(opened, opened[1:]) if REORDERS_EVENTS and
                 any(self.of_main_window(s) for s in said[before + 1:i])]
        check(f"{what}: the title said once (but after a focus of before)", 1,
              len(opened) - len(again))
        return said[opened[0]]

    def check_one_change(self, mark, expected, what):
        """Waits for the one notification of a command, and checks there was no other."""
        self.speech.wait_for(mark, expected)
        check(f"{what}: what Orca was told", [plain(expected)],
              notifications(self.speech.since(mark)))
        self.speech.said_once(mark, expected, what)

    def wait_quiet(self):
        """Waits until Orca has said nothing new for half a second, so that what it says
        after the next key is of that key."""
        count, since = len(self.speech.read()), time.monotonic()
        while time.monotonic() - since < 0.5:
            time.sleep(0.05)
            if len(self.speech.read()) != count:
                count, since = len(self.speech.read()), time.monotonic()

    def check_heard(self, mark, what):
        """Once Orca is quiet: nothing the program said since mark (a message, or a box that
        ends the game) was cut short by Orca's own interrupt, as for a window's activation."""
        self.wait_quiet()
        check(f"{what}: cut short before it was heard", [],
              [s for s in self.speech.cut_since(mark) if s.startswith("notification ") or
               self.of_box(s)])

    def check_result_first(self, mark, expected, what, closing_box=False, key=None):
        """A command's result is what Orca says first after its key, and is heard whole: the
        key's echo and the main window's title may come before it, the focus after it.
        closing_box: Return pressed in a text box of a dialog that closes, where Orca may ask
        after the box's selection once the box is gone, and say "Text unselected." (not fixed
        yet). key: the letter of an access key pressed with Alt."""
        at = self.speech.wait_for(mark, expected)
        said = self.speech.since(mark)
        if closing_box and "Text unselected" in said[:at]:
            said.remove("Text unselected")
            at -= 1
        # What Orca was still saying of the step before may come before the key's echo.
        echo = next((i for i, s in enumerate(said[:at]) if s in ("return", "left alt")), -1)
        # Orca 48 and 51 echo the letter of an access key after its Alt; Orca 43 does not.
        if key and echo >= 0 and said[echo] == "left alt" and said[echo + 1:echo + 2] == [key]:
            echo += 1
        # Orca 48 and 51 say the focus of the main window, or a box the command opened, first
        # when it came with the result.
        between = [s for s in said[echo + 1:at] if not MAIN_TITLE.fullmatch(s) and not (
            REORDERS_EVENTS and (self.of_main_window(s) or self.of_box(s)))]
        # Orca 48 may say a box the key opened before the key's letter.
        if REORDERS_EVENTS and key in between:
            between.remove(key)
        check_true(f"{what}: the result right after the key's echo", not between,
                   f"(Orca said {said})")
        self.check_heard(mark, what)

    def wait_first_place(self, mark, dialog):
        """Waits until Orca said the first option of New Game, then its place. Orca 48 leaves
        the place out where the key came to it after the window had opened: it takes the focus
        without a word, ignores the focus event that follows as its own focus, and reads the
        option again only for the option's name change, with the option itself as the object
        before it, for which its speech generator says no description. There (and only where
        its log says it took the focus so) the place may go unsaid, but must be the option's
        description, and if said, said right after the option."""
        option, place = plain("Easy ($1000) selected radio button"), plain("1 of 3.")

        def found(said):
            if option in said and place in said[said.index(option):]:
                return "said"
            taken = any(t[:2] == ("New Game...", "Easy ($1000)") and t[2] >= mark
                        for t in self.speech.options_taken)
            return REORDERS_EVENTS and taken and option in said and "taken"
        if self.speech.wait("'1 of 3'", mark, found) == "taken":
            self.wait_quiet()
            if place not in self.speech.since(mark):
                check("New Game: the option's place where Orca took the focus silently", place,
                      tree.find(dialog, "radio button", "Easy ($1000)").description)
                return
        said = self.speech.since(mark)
        check("New Game: the option's place", option, said[said.index(place) - 1])

    # The steps.

    def main_window_opens(self):
        self.speech.wait("the main window and its focus", 0,
                         lambda said: "Emblem image" in said)
        said = self.speech.since(0)
        check("the main window's title said once", 1, said.count(plain(f"{TITLE} frame.")))

    def refuse(self, command):
        """Presses the access key of a switched-off command: Orca says it is unavailable, and
        nothing else happens."""
        name = tree.COMMANDS[command][0][1]
        before = self.prog.values()
        switches = self.prog.switches()
        check_true(f"{name} is off before its key is pressed", not any(switches[command]))
        self.focus_main()
        mark = self.speech.mark()
        self.key(tree.MNEMONIC[command])
        self.check_one_change(mark, f"notification {name} unavailable now.",
                              f"{tree.MNEMONIC[command]} refused")
        self.check_heard(mark, f"{tree.MNEMONIC[command]} refused")
        self.wait_main_focused()
        check(f"{name} refused: the menu bar left alone", [],
              [s for s in self.speech.since(mark) if s == "File"])
        check(f"{name} refused: the windows", [("frame", TITLE)],
              [(tree.role_of(w), w.name) for w in self.prog.windows()])
        check(f"{name} refused: the values", before, self.prog.values())
        check(f"{name} refused: the switches", switches, self.prog.switches())

    def focus_box(self, mark, prompt, text):
        """Waits until the focus is on a text box and Orca read it whole."""
        at = self.speech.wait_for(mark, f"{prompt} text.")
        read = self.speech.wait(f"the text of {prompt}", mark + at + 1,
                                lambda said: said and said[0])
        check_true(f"{prompt}: read whole", read in (plain(text), plain(text + " selected")),
                   f"({read!r} for {text!r})")

    def check_box_read_once(self, mark, prompt):
        """After Tab to a box: Orca says only the key, the box and its text, once, and
        nothing of the box left ("Text unselected.")."""
        said = self.speech.since(mark)
        at = said.index(plain(f"{prompt} text."))
        check(f"{prompt}: what came before the box", [],
              [s for s in said[:at] if s not in ("tab", "left shift", "Profile")])
        check(f"{prompt}: read once", 1, sum(1 for s in said if s == plain(f"{prompt} text.")))
        check(f"{prompt}: nothing unselected", [], [s for s in said if "unselected" in s])

    def new_game(self):
        before = self.prog.values()
        switches = self.prog.switches()
        self.focus_main()
        mark = self.speech.mark()
        self.key("F2")
        dialog = self.wait_dialog("New Game...")
        # The options' group is said by the name Difficulty, with the selected option.
        at = self.speech.wait_for(mark, "Easy ($1000) selected radio button")
        said = self.speech.since(mark)
        check("New Game: the group said before the option", "Difficulty", said[at - 1])
        self.check_opened_once(self.speech.since(mark), "New Game...", "New Game")
        self.prog.activate(dialog, "New Game[.][.][.]")
        self.wait_first_place(mark, dialog)
        mark = self.speech.mark()
        self.key("Down")
        self.speech.wait_for(mark, "Normal ($700) selected radio button")
        self.speech.wait_for(mark, "2 of 3.")
        for focus in ("OK push button.", "Cancel push button."):
            mark = self.speech.mark()
            self.key("Tab")
            self.speech.wait_for(mark, focus)
        mark = self.speech.mark()
        self.key("Tab")
        self.focus_box(mark, "Corporation Name:", tree.PROFILE["Corporation Name"])
        self.check_box_read_once(mark, "Corporation Name:")

        box = tree.find(dialog, "text", "Corporation Name:")
        self.key("ctrl+a")
        self.type(TYPED_NAME)
        tree.wait_for("the typed name in the box", lambda: tree.text_of(box) == TYPED_NAME)
        # The focus on the next box and back: each read whole, the typed name too. (Orca's
        # own keys, as where-am-I on the keypad's Enter, reach the program as well when Orca
        # answers Qt later than 100 ms, as on a loaded machine: here that Enter would press OK.)
        mark = self.speech.mark()
        self.key("Tab")
        self.focus_box(mark, "Boss Name:", tree.PROFILE["Boss Name"])
        self.check_box_read_once(mark, "Boss Name:")
        mark = self.speech.mark()
        self.key("shift+Tab")
        self.focus_box(mark, "Corporation Name:", TYPED_NAME)
        self.check_box_read_once(mark, "Corporation Name:")

        mark = self.speech.mark()
        self.key("Return")
        self.dialog_closed(dialog, "New Game...")
        after = self.prog.values()
        check("new game: money", "700", after["Money"])
        check("new game: the typed name", TYPED_NAME, after["Corporation Name"])
        names = ["Money", "Gecko stock"] + (["Outgoing Gecko"] if before["Outgoing Gecko"] !=
                                            after["Outgoing Gecko"] else []) + ["Buy value",
                                                                                "Sell value"]
        expected = spoken_changes(after, names, (switches, self.prog.switches()))
        self.check_one_change(mark, expected, "new game")
        self.check_result_first(mark, expected, "new game", closing_box=True)

    def trade(self, kind, quantity):
        before = self.prog.values()
        switches = self.prog.switches()
        self.focus_main()
        mark = self.speech.mark()
        self.key(tree.MNEMONIC[kind])
        dialog, title, prompt, box = self.trade_dialog_opens(mark, kind, before)
        self.check_opened_once(self.speech.since(mark), title, title)
        self.prog.activate(dialog, title.replace(".", "[.]"))
        typed = str(quantity)
        self.type(typed)
        tree.wait_for(f"{typed!r} in the quantity box", lambda: tree.text_of(box) == typed)
        # Away to Cancel and back: the typed quantity is read whole.
        mark = self.speech.mark()
        self.key("shift+Tab")
        self.speech.wait_for(mark, "Cancel push button.")
        mark = self.speech.mark()
        self.key("Tab")
        self.focus_box(mark, prompt, typed)
        mark = self.speech.mark()
        self.key("Return")
        self.dialog_closed(dialog, title)
        after = self.prog.values()
        value = int(before["Buy value" if kind == "buy" else "Sell value"])
        sign = -1 if kind == "buy" else 1
        check(f"{kind} {typed}: money", str(int(before["Money"]) + sign * quantity * value),
              after["Money"])
        names = ["Money", "Gecko stock"] + (["Outgoing Gecko"] if kind == "sell" else [])
        expected = spoken_changes(after, names, (switches, self.prog.switches()))
        self.check_one_change(mark, expected, f"{kind} {typed}")
        self.check_result_first(mark, expected, f"{kind} {typed}", closing_box=True)
        return after

    def end_turn(self):
        self.focus_main()
        self.wait_quiet()
        switches = self.prog.switches()
        end_button = self.prog.commands[("end", "push button")]
        mark = self.speech.mark()
        self.key(tree.MNEMONIC["end"])
        tree.wait_for("End Turn switched off",
                      lambda: not tree.has(end_button, pyatspi.STATE_ENABLED), WAIT_SECONDS)
        after = self.prog.values()
        # While a box that ends the game is open, the switches stand as it found them.
        expected = spoken_changes(after, ["Gecko stock", "Buy value", "Sell value"],
                                  (switches, self.prog.switches()))
        self.speech.wait_for(mark, expected)
        self.speech.said_once(mark, expected, "end of turn")
        self.check_result_first(mark, expected, "end of turn",
                                key=tree.MNEMONIC["end"].split("+")[-1])
        money, stock = int(after["Money"]), int(after["Gecko stock"])
        boxes = (([tree.WIN, tree.GAME_OVER] if money >= 10000 else []) +
                 ([tree.BANKRUPT] if money <= -150 else []) +
                 ([tree.CHEATING] if stock <= -1 else []))
        if not boxes:
            check("end of turn: what Orca was told", [plain(expected)],
                  notifications(self.speech.since(mark)))
            return after, mark
        # The game is won or lost: each box is said after the values, and closed by Return.
        for text in boxes:
            box = tree.wait_for(f"the message box {text!r}",
                                lambda: self.prog.window("alert"), WAIT_SECONDS)
            # Orca 51 may leave the role out, as for a window whose focus came at once.
            self.speech.wait_matching(mark, r"(alert )?" + re.escape(TITLE))
            # Orca ends a text without a stop with one; a short text is announced on Qt 6.8 on.
            self.speech.wait_matching(mark, r"(notification )?" + re.escape(text) + r"\.?")
            said = self.speech.since(mark)
            if text == boxes[0]:
                check_true("the values said before the box", REORDERS_EVENTS or
                           said.index(plain(expected)) < said.index(plain(f"alert {TITLE}.")))
            self.check_heard(mark, f"the box {text!r}")
            self.prog.activate(box, TITLE.replace(".", "[.]"))
            mark = self.speech.mark()
            self.key("Return")
            self.prog.wait_gone(box, "the message box")
        # Then that the game is over, first: the commands go off once the box has closed, and
        # the message waits for the main window's activation, which Orca says with its title.
        game_over = "notification " + tree.GAME_OVER_SAID
        self.check_result_first(mark, game_over, "the game over")
        check("the game over: what Orca was told", [plain(game_over)],
              notifications(self.speech.since(mark)))
        return after, mark

    def start_game(self, difficulty):
        """F2, the option chosen with the arrow keys, Return: the starting values first."""
        before = self.prog.values()
        switches = self.prog.switches()
        self.focus_main()
        mark = self.speech.mark()
        self.key("F2")
        dialog = self.wait_dialog("New Game...")
        self.wait_first_place(mark, dialog)
        self.prog.activate(dialog, "New Game[.][.][.]")
        for place, label in enumerate(tree.START_MONEY, 1):
            if label == difficulty:
                break
            mark = self.speech.mark()
            self.key("Down")
            self.speech.wait_for(mark, f"{place + 1} of 3.")
        mark = self.speech.mark()
        self.key("Return")
        self.dialog_closed(dialog, "New Game...")
        after = self.prog.values()
        check(f"{difficulty}: the money", str(tree.START_MONEY[difficulty]), after["Money"])
        names = ["Money", "Gecko stock"] + (["Outgoing Gecko"] if after["Outgoing Gecko"] !=
                                            before["Outgoing Gecko"] else []) + ["Buy value",
                                                                                 "Sell value"]
        self.check_result_first(mark, spoken_changes(after, names,
                                                     (switches, self.prog.switches())),
                                f"a new game on {difficulty}")

    def quick_trade(self, kind, quantity):
        """A trade as a player who knows the dialog: its key, the quantity, Return; the
        dialog's values said as they are, the result first."""
        before = self.prog.values()
        switches = self.prog.switches()
        self.focus_main()
        mark = self.speech.mark()
        self.key(tree.MNEMONIC[kind])
        dialog, title, _, _ = self.trade_dialog_opens(mark, kind, before)
        self.prog.activate(dialog, title.replace(".", "[.]"))
        self.type(str(quantity))
        mark = self.speech.mark()
        self.key("Return")
        self.dialog_closed(dialog, title)
        after = self.prog.values()
        names = ["Money", "Gecko stock"] + (["Outgoing Gecko"] if kind == "sell" else [])
        expected = spoken_changes(after, names, (switches, self.prog.switches()))
        self.check_result_first(mark, expected, f"{kind} {quantity}")
        check(f"{kind} {quantity}: what Orca was told", [plain(expected)],
              notifications(self.speech.since(mark)))

    def play_to_win(self):
        """Whole games on Easy by the winning plan until one is won: two boxes, then that the
        game is over."""
        for _ in range(4):
            self.start_game("Easy ($1000)")
            for _ in range(200):
                values = self.prog.values()
                plan = tree.plan_win(int(values["Money"]), int(values["Gecko stock"]),
                                     int(values["Buy value"]), int(values["Sell value"]),
                                     all(self.prog.switches()["sell"]))
                for kind, quantity in plan:
                    self.quick_trade(kind, quantity)
                values, _ = self.end_turn()
                if not any(any(on) for on in self.prog.switches().values()):
                    break
            if int(values["Money"]) >= 10000:
                return
        raise Failure("no game won in four")

    def how_to_play(self):
        self.focus_main()
        mark = self.speech.mark()
        self.key("F1")
        dialog = self.wait_dialog("How to play...")
        self.speech.wait_for(mark, "Close push button.")
        opened = self.check_opened_once(self.speech.since(mark), "How to play...",
                                        "How to play")
        check_true("How to play: the rules said when it opens",
                   opened.startswith(plain(f"How to play... dialog {RULES_START}")) and
                   opened.rstrip(".").endswith(RULES_END.rstrip(".")), f"({opened!r})")
        self.prog.activate(dialog, "How to play[.][.][.]")
        mark = self.speech.mark()
        self.key("Return")
        self.dialog_closed(dialog, "How to play...")
        self.speech.wait_for(mark, f"{TITLE} frame.")

    def open_about(self):
        """Help, About, until Orca read its button; gives the window, its title and where the
        speech of its opening starts."""
        self.focus_main()
        mark = self.speech.mark()
        self.key("alt+h")
        # The menu's first item is read once the menu shows; its letter goes to the menu then.
        self.speech.wait_for(mark, "How to play.")
        self.key("a")
        title = f"Maklumat {TITLE}"
        dialog = self.wait_dialog(title)
        self.speech.wait_for(mark, "OK push button.")
        return dialog, title, mark

    def about(self):
        """Help, About: the window says its text after its title when it opens."""
        dialog, title, mark = self.open_about()
        opened = self.check_opened_once(self.speech.since(mark), title, "About")
        check("About: its text said when it opens", plain(f"{title} dialog {ABOUT_TEXT}"), opened)
        self.prog.activate(dialog, title.replace(".", "[.]"))
        mark = self.speech.mark()
        self.key("Return")
        self.dialog_closed(dialog, title)
        # Orca is done with the main window before a key of Orca's own comes (Orca 48 may
        # leave out its focus, which it had before About opened).
        self.speech.wait_for(mark, f"{TITLE} frame.")
        self.wait_quiet()

    def menu_closes(self):
        """Esc out of a menu: Orca says where the focus is, and where-am-I reports it, not
        the menu. Run with the focus on a picture, where an Enter that reaches the program
        presses nothing."""
        self.focus_main()
        focus = next(c for c in self.main_controls if tree.has(c, pyatspi.STATE_FOCUSED))
        check("the focus before the menu", "image", tree.role_of(focus))
        spoken = f"{focus.name} image."
        mark = self.speech.mark()
        self.key("alt+h")
        self.speech.wait_for(mark, "How to play.")
        mark = self.speech.mark()
        self.key("Escape")
        self.speech.wait_for(mark, spoken)
        check("the menu closed: the menu not said", [],
              [s for s in self.speech.since(mark) if s in ("Help", "How to play")])
        mark = self.speech.mark()
        keypad("KP_Enter", speech=self.speech)
        self.speech.wait_for(mark, spoken)
        check("where am I after the menu", [],
              [s for s in self.speech.since(mark) if "Help" in s or " of 4" in s])

    def dialog_left_open(self):
        """A Sell dialog left open while a purchase changes the money and the stock: coming
        back to it, Orca says what it shows now, and reads it so in flat review."""
        self.focus_main()
        mark = self.speech.mark()
        self.key(tree.MNEMONIC["sell"])
        dialog, _, prompt, _ = self.trade_dialog_opens(mark, "sell", self.prog.values())
        after = self.trade("buy", 1)
        shown = tree.value_fields(dialog)
        check("the open Sell dialog follows the money", after["Money"], shown["Money"])
        check("the open Sell dialog follows the stock", after["Gecko stock"], shown["Gecko"])
        values = trade_values("sell", shown["Money"], shown["Gecko"],
                              shown["Gecko sell value (per 10)"])
        mark = self.speech.mark()
        self.prog.activate(dialog, "Sell Gecko[.][.][.]")
        self.speech.wait_for(mark, "Sell Gecko... dialog")
        self.wait_box_values(mark, f"{prompt} text.", values, "back to the open Sell dialog")
        # Where am I: the box, with the values as they are now.
        self.wait_quiet()
        mark = self.speech.mark()
        keypad("KP_Enter", speech=self.speech)
        self.wait_box_values(mark, f"{prompt} text.", values, "where am I in the Sell dialog")
        # Flat review reads what the dialog shows now, each value with its caption.
        self.wait_quiet()
        price = f"Gecko sell value (per 10) {shown['Gecko sell value (per 10)']}"
        lines = self.review(price)
        check_true("the open Sell dialog in flat review",
                   f"Money {shown['Money']} Gecko {shown['Gecko']}" in lines and price in lines,
                   f"(it read {lines})")
        mark = self.speech.mark()
        self.key("Escape")
        self.dialog_closed(dialog, "Sell Gecko...")
        return after

    def review(self, last):
        """Flat review of the active window from its top, line by line until `last` is read,
        and out of it again; gives the lines read."""
        mark = self.speech.mark()
        keypad("KP_Subtract", speech=self.speech)
        self.speech.wait_for(mark, "Entering flat review.")
        mark = self.speech.mark()
        keypad("Insert+KP_Home", speech=self.speech)
        self.speech.wait("the top line", mark, lambda said: said)
        for _ in range(30):
            if plain(last) in self.speech.since(mark):
                break
            count = len(self.speech.since(mark))
            keypad("KP_Page_Up", speech=self.speech)
            self.speech.wait("the next line", mark, lambda said: len(said) > count)
        lines = self.speech.since(mark)
        mark = self.speech.mark()
        keypad("KP_Subtract", speech=self.speech)
        self.speech.wait_for(mark, "Leaving flat review.")
        return lines

    def how_to_play_review(self):
        """How to play in flat review: each line as the window draws it, one by one."""
        self.focus_main()
        mark = self.speech.mark()
        self.key("F1")
        dialog = self.wait_dialog("How to play...")
        # Flat review reviews the window Orca has read the focus of.
        self.speech.wait_for(mark, "Close push button.")
        rules = tree.find(dialog, "text", "Rules")
        text = rules.queryText()
        drawn, offset, seen = [], 0, set()
        while offset < text.characterCount:
            line, start, end = text.getTextAtOffset(offset, pyatspi.TEXT_BOUNDARY_LINE_START)
            if line.strip() and (start, end) not in seen:
                drawn.append(line.strip())
            seen.add((start, end))
            offset = max(end, offset + 1)
        check("How to play: lines as drawn", 11, len(drawn))
        self.prog.activate(dialog, "How to play[.][.][.]")
        lines = [s.strip() for s in self.review(RULES_END)]
        drawn = [plain(line) for line in drawn]
        check("How to play in flat review: its lines one by one", drawn,
              [s for s in lines if s in drawn or RULES_START[:10] in s])
        self.key("Return")
        self.dialog_closed(dialog, "How to play...")

    def about_review(self):
        """About in flat review: every line it shows, the version included."""
        dialog, title, _ = self.open_about()
        self.prog.activate(dialog, title.replace(".", "[.]"))
        lines = self.review(ABOUT_LINES[-1])
        shown = [plain(line) for line in ABOUT_LINES]
        check("About in flat review: its lines", shown, [s for s in lines if s in shown])
        self.key("Return")
        self.dialog_closed(dialog, title)

    def flat_review(self, values):
        """Reviews the main window line by line: each value is read with its caption, and the
        pictures without the focus are not read."""
        self.focus_main()
        last_line = f"Sell value {values['Sell value']} Buy value {values['Buy value']}"
        lines = self.review(last_line)
        for line in (f"Gecko stock {values['Gecko stock']} Money {values['Money']}",
                     f"Outgoing Gecko {values['Outgoing Gecko']}",
                     f"Corporation Name {values['Corporation Name']}", last_line):
            check_true(f"flat review reads {line!r}", line in lines, f"(it read {lines})")
        check("flat review: no picture read", [], [s for s in lines if "picture" in s])


def main():
    started = time.monotonic()
    player = Player(sys.argv[1], sys.argv[2])
    player.main_window_opens()
    for command in ("buy", "sell", "end"):
        player.refuse(command)
    player.new_game()
    player.menu_closes()
    player.trade("buy", 20)
    values, _ = player.end_turn()
    values = player.trade("sell", 1)
    player.refuse("sell")
    player.how_to_play()
    player.about()
    player.flat_review(values)
    player.how_to_play_review()
    player.about_review()
    # A new turn (a purchase up to ten geckos switches End Turn on after the sale), then a Sell
    # dialog left open while a purchase changes the game.
    # The turn's outgoing geckos may take the whole stock, and Sell needs one: turns until one
    # is left.
    for _ in range(10):
        player.trade("buy", max(0, 10 - int(values["Gecko stock"])))
        values, _ = player.end_turn()
        if int(values["Gecko stock"]) > 0:
            break
    values = player.dialog_left_open()
    # Lost on purpose: purchases of 99 until the money is below -150, then the end of a turn.
    while int(values["Money"]) > -150:
        values = player.trade("buy", 99)
    player.end_turn()
    player.play_to_win()
    player.prog.focus_main()
    player.speech.mark()
    xdotool("key", "F9")
    said = player.speech.read()
    # The game was played without the menus: the menu bar never had the focus.
    check("what Orca said of the menu bar", [], [s for s in said if s == "File"])
    print("What Orca said:\n  " + "\n  ".join(said))
    print(f"{tree.Tally.checks} checks against {len(said)} utterances, "
          f"{time.monotonic() - started:.1f} s")


if __name__ == "__main__":
    try:
        main()
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        sys.exit(1)
