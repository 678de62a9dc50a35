#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays a game of the running program by keys with Orca listening, and checks, step by step,
what Orca spoke (from its debug log) against the values the program then shows (read from its
accessibility tree): the dialogs' values when they open, what every command changed, the text
boxes read whole, refused access keys, the flat review of the main window, the message box that
ends the game.

Usage: orca_play.py MAIN_WINDOW_ID ORCA_LOG
"""

import re
import sys
import time

import pyatspi

import screen_reader_play as tree
from screen_reader_play import TITLE, Failure, check, check_true, xdotool

# Orca logs every utterance as "HH:MM:SS.ffffff - SPEECH OUTPUT: 'text'" and its voice.
UTTERANCE = re.compile(r" - SPEECH OUTPUT: '(.*)' ?\[?\{'established'")
# Orca is slow on a loaded machine; a step that is not spoken within this is not spoken.
WAIT_SECONDS = 60
TYPED_NAME = "Gecko Farm 7"
RULES_START = "1. The objective of this game is to have $10,000 money."
RULES_END = "he will declare BANKCRUPT."
ABOUT_TEXT = ("Buy geckos, sell geckos, and reach 10000 money before you fall to -150. "
              "A fair business in gecko meat industry(he he he)...")


class Speech:
    """What Orca said, utterance by utterance, as its log grows."""

    def __init__(self, path):
        self.file = open(path, encoding="utf-8", errors="replace")
        self.partial = ""
        self.said = []

    def read(self):
        data = self.file.read()
        if data:
            self.partial += data
            *lines, self.partial = self.partial.split("\n")
            for line in lines:
                match = UTTERANCE.search(line)
                if match:
                    self.said.append(match.group(1).strip())
        return self.said

    def mark(self):
        """Where the next step's speech starts."""
        return len(self.read())

    def since(self, mark):
        return self.read()[mark:]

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
        return self.wait(repr(text), mark, lambda said: text in said and said.index(text) + 1) - 1

    def wait_matching(self, mark, pattern):
        regex = re.compile(pattern)
        return self.wait(f"something matching {pattern!r}", mark,
                         lambda said: next((s for s in said if regex.fullmatch(s)), None))


def notifications(said):
    return [s for s in said if s.startswith("notification ")]


def spoken_changes(values, names):
    return "notification " + ", ".join(f"{name} {values[name]}" for name in names) + "."


class Player:
    def __init__(self, main_window_id, log):
        self.speech = Speech(log)
        self.speech.wait("'Screen reader on.'", 0, lambda said: "Screen reader on." in said)
        self.prog = tree.Program(main_window_id)
        # What can have the focus in the main window: the buttons and the pictures.
        self.main_controls = [self.prog.commands[(c, "push button")] for c in tree.COMMANDS]
        self.main_controls += [n for n in tree.walk(self.prog.frame) if n.getRoleName() == "image"]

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
            echo = "space" if char == " " else char
            self.speech.wait(f"the echo of {char!r}", mark,
                             lambda said: any(s.lower() == echo.lower() for s in said))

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
        """Waits until Orca reads the focus of a dialog that opened, and the box has it. The
        menu bar must not take the Alt of the access key ("File."): Qt's accessibility bridge
        hands a key's Alt to the program late when Orca answers late, as on a loaded machine."""
        found = self.speech.wait(repr(focus), mark,
                                 lambda said: next((s for s in said if s in (focus, "File.")),
                                                   None))
        check(f"{title}: the focus Orca read", focus, found)
        tree.wait_for(f"the box of {title} focused",
                      lambda: tree.has(box, pyatspi.STATE_FOCUSED), WAIT_SECONDS)

    def check_opened_once(self, said, title, what):
        opened = [s for s in said if s.startswith(title + " dialog")]
        check(f"{what}: the title said once", 1, len(opened))
        return opened[0]

    def check_one_change(self, mark, expected, what):
        """Waits for the one notification of a command, and checks there was no other."""
        self.speech.wait_for(mark, expected)
        check(f"{what}: what Orca was told", [expected], notifications(self.speech.since(mark)))

    # The steps.

    def main_window_opens(self):
        self.speech.wait("the main window and its focus", 0,
                         lambda said: "Emblem image." in said)
        said = self.speech.since(0)
        check("the main window's title said once", 1, said.count(f"{TITLE} frame."))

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
        self.wait_main_focused()
        check(f"{name} refused: the menu bar left alone", [],
              [s for s in self.speech.since(mark) if s == "File."])
        check(f"{name} refused: the windows", [("frame", TITLE)],
              [(w.getRoleName(), w.name) for w in self.prog.windows()])
        check(f"{name} refused: the values", before, self.prog.values())
        check(f"{name} refused: the switches", switches, self.prog.switches())

    def focus_box(self, mark, prompt, text):
        """Waits until the focus is on a text box and Orca read it whole."""
        at = self.speech.wait_for(mark, f"{prompt} text.")
        read = self.speech.wait(f"the text of {prompt}", mark + at + 1,
                                lambda said: said and said[0])
        check_true(f"{prompt}: read whole", re.fullmatch(re.escape(text) + r"( selected)?\.?",
                                                         read), f"({read!r} for {text!r})")

    def new_game(self):
        before = self.prog.values()
        self.focus_main()
        mark = self.speech.mark()
        self.key("F2")
        dialog = self.wait_dialog("New Game...")
        # The options' group is said by the name Difficulty, with the selected option.
        at = self.speech.wait_for(mark, "Easy ($1000)")
        said = self.speech.since(mark)
        check("New Game: the group said before the option", "Difficulty panel.", said[at - 1])
        self.speech.wait_for(mark + at, "selected radio button")
        self.check_opened_once(self.speech.since(mark), "New Game...", "New Game")
        self.prog.activate(dialog, "New Game[.][.][.]")
        mark = self.speech.mark()
        self.key("Down")
        self.speech.wait_for(mark, "Normal ($700)")
        for focus in ("OK push button.", "Cancel push button."):
            mark = self.speech.mark()
            self.key("Tab")
            self.speech.wait_for(mark, focus)
        mark = self.speech.mark()
        self.key("Tab")
        self.focus_box(mark, "Corporation Name:", tree.PROFILE["Corporation Name"])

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
        mark = self.speech.mark()
        self.key("shift+Tab")
        self.focus_box(mark, "Corporation Name:", TYPED_NAME)

        mark = self.speech.mark()
        self.key("Return")
        self.dialog_closed(dialog, "New Game...")
        after = self.prog.values()
        check("new game: money", "700", after["Money"])
        check("new game: the typed name", TYPED_NAME, after["Corporation Name"])
        names = ["Money", "Gecko stock"] + (["Outgoing Gecko"] if before["Outgoing Gecko"] !=
                                            after["Outgoing Gecko"] else []) + ["Buy value",
                                                                                "Sell value"]
        self.check_one_change(mark, spoken_changes(after, names), "new game")

    def trade(self, kind, quantity):
        before = self.prog.values()
        title = "Buy Gecko..." if kind == "buy" else "Sell Gecko..."
        self.focus_main()
        mark = self.speech.mark()
        self.key(tree.MNEMONIC[kind])
        dialog = self.wait_dialog(title)
        if kind == "buy":
            values = f"Money {before['Money']}. Gecko Cost {before['Buy value']}."
            prompt = "How much gecko.."
        else:
            values = (f"Money {before['Money']}. Gecko {before['Gecko stock']}. "
                      f"Gecko sell value {before['Sell value']}.")
            prompt = "How much gecko to sell :"
        # The dialog says its values after its title, then the focused box.
        self.speech.wait_for(mark, f"{title} dialog {values}")
        box = tree.find(dialog, "text", prompt)
        self.wait_focus_in_dialog(mark, dialog, title, f"{prompt} text.", box)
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
        self.check_one_change(mark, spoken_changes(after, names), f"{kind} {typed}")
        return after

    def end_turn(self):
        self.focus_main()
        end_button = self.prog.commands[("end", "push button")]
        mark = self.speech.mark()
        self.key(tree.MNEMONIC["end"])
        tree.wait_for("End Turn switched off",
                      lambda: not tree.has(end_button, pyatspi.STATE_ENABLED), WAIT_SECONDS)
        after = self.prog.values()
        expected = spoken_changes(after, ["Gecko stock", "Buy value", "Sell value"])
        self.speech.wait_for(mark, expected)
        if int(after["Money"]) > -150:
            check("end of turn: what Orca was told", [expected],
                  notifications(self.speech.since(mark)))
            return after, mark
        # The game is lost: the box is said after the values, and closed by Return.
        box = tree.wait_for("the message box", lambda: self.prog.window("alert"), WAIT_SECONDS)
        self.speech.wait_for(mark, f"alert {TITLE}.")
        self.speech.wait_for(mark, tree.BANKRUPT)
        said = self.speech.since(mark)
        check_true("the values said before the box", said.index(expected) <
                   said.index(f"alert {TITLE}."))
        self.prog.activate(box, TITLE.replace(".", "[.]"))
        self.key("Return")
        self.prog.wait_gone(box, "the message box")
        return after, mark

    def how_to_play(self):
        self.focus_main()
        mark = self.speech.mark()
        self.key("F1")
        dialog = self.wait_dialog("How to play...")
        self.speech.wait_for(mark, "Close push button.")
        opened = self.check_opened_once(self.speech.since(mark), "How to play...",
                                        "How to play")
        check_true("How to play: the rules said when it opens",
                   opened.startswith(f"How to play... dialog {RULES_START}") and
                   opened.rstrip(".").endswith(RULES_END.rstrip(".")), f"({opened!r})")
        self.prog.activate(dialog, "How to play[.][.][.]")
        mark = self.speech.mark()
        self.key("Return")
        self.dialog_closed(dialog, "How to play...")
        self.speech.wait_for(mark, f"{TITLE} frame.")

    def about(self):
        """Help, About: the window says its text after its title when it opens."""
        self.focus_main()
        mark = self.speech.mark()
        self.key("alt+h")
        # The menu's first item is read once the menu shows; its letter goes to the menu then.
        self.speech.wait_for(mark, "How to play.")
        self.key("a")
        title = f"Maklumat {TITLE}"
        dialog = self.wait_dialog(title)
        self.speech.wait_for(mark, "OK push button.")
        opened = self.check_opened_once(self.speech.since(mark), title, "About")
        check("About: its text said when it opens", f"{title} dialog {ABOUT_TEXT}", opened)
        self.prog.activate(dialog, title.replace(".", "[.]"))
        mark = self.speech.mark()
        self.key("Return")
        self.dialog_closed(dialog, title)
        # Orca reads the main window's focus again before a key of Orca's own comes.
        at = self.speech.wait_for(mark, f"{TITLE} frame.")
        self.speech.wait("the focus in the main window", mark + at, lambda said: any(
            s.endswith((" push button.", " image.")) for s in said))

    def flat_review(self, values):
        """Reviews the main window line by line: each value is read with its caption, and the
        pictures without the focus are not read."""
        self.focus_main()
        mark = self.speech.mark()
        self.key("KP_Subtract")
        self.speech.wait_for(mark, "Entering flat review.")
        mark = self.speech.mark()
        xdotool("keydown", "Insert", "key", "KP_Home", "keyup", "Insert")
        self.speech.wait("the top line", mark, lambda said: said)
        last_line = f"Sell value {values['Sell value']} Buy value {values['Buy value']}"
        for _ in range(20):
            if last_line in self.speech.since(mark):
                break
            count = len(self.speech.since(mark))
            self.key("KP_Page_Up")
            self.speech.wait("the next line", mark, lambda said: len(said) > count)
        lines = self.speech.since(mark)
        for line in (f"Gecko stock {values['Gecko stock']} Money {values['Money']}",
                     f"Outgoing Gecko {values['Outgoing Gecko']}",
                     f"Corporation Name {values['Corporation Name']}", last_line):
            check_true(f"flat review reads {line!r}", line in lines, f"(it read {lines})")
        check("flat review: no picture read", [], [s for s in lines if "picture" in s])
        mark = self.speech.mark()
        self.key("KP_Subtract")
        self.speech.wait_for(mark, "Leaving flat review.")


def main():
    started = time.monotonic()
    player = Player(sys.argv[1], sys.argv[2])
    player.main_window_opens()
    for command in ("buy", "sell", "end"):
        player.refuse(command)
    player.new_game()
    player.trade("buy", 20)
    values, _ = player.end_turn()
    values = player.trade("sell", 1)
    player.refuse("sell")
    player.how_to_play()
    player.about()
    player.flat_review(values)
    # Lost on purpose: purchases of 99 until the money is below -150, then the end of a turn.
    while int(values["Money"]) > -150:
        values = player.trade("buy", 99)
    player.end_turn()
    player.prog.focus_main()
    xdotool("key", "F9")
    said = player.speech.read()
    # The game was played without the menus: the menu bar never had the focus.
    check("what Orca said of the menu bar", [], [s for s in said if s == "File."])
    print("What Orca said:\n  " + "\n  ".join(said))
    print(f"{tree.Tally.checks} checks against {len(said)} utterances, "
          f"{time.monotonic() - started:.1f} s")


if __name__ == "__main__":
    try:
        main()
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        sys.exit(1)
