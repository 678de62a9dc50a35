#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays whole games of the running program by keyboard, as a blind player would, and after
every step reads the game back from the program's accessibility tree (AT-SPI): the value
fields, the six commands and the message boxes. The moves are planned from what is read, so
that the random draws cannot make a run take another path than the checks expect.

Usage: screen_reader_play.py MAIN_WINDOW_ID (the X window id of the main window)
"""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

TITLE = os.environ["VELMORA_TITLE"]
WIN = ("Congratulation! You have reached the game archive. You win the prize, a package trip "
       "to Tanjung Veruda!!")
GAME_OVER = "GAME OVER"
BANKRUPT = "Your account massively red. You are declare BANKCRUPT!!"
CHEATING = "You are cheating! You cannot sell more than you have."
START_MONEY = {"Easy ($1000)": 1000, "Normal ($700)": 700, "Hard ($500)": 500}
PROFILE = {"Corporation Name": "Velmora Inc.", "Boss Name": "Dorvan Kale",
           "E-mail": "dorvan.kale@velmora.example"}
FIELDS = ["Money", "Gecko stock", "Outgoing Gecko", "Buy value", "Sell value", "Profit",
          "Corporation Name", "Boss Name", "E-mail", "Business start at"]
# The six command switches: the pair's button and its Control menu item.
COMMANDS = {"buy": (("push button", "Buy Gecko"), ("menu item", "Buy gecko..")),
            "sell": (("push button", "Sell Gecko"), ("menu item", "Sell gecko..")),
            "end": (("push button", "End Turn"), ("menu item", "End turn.."))}
MNEMONIC = {"buy": "alt+b", "sell": "alt+s", "end": "alt+e"}
# Controls a player reaches, which must tell a screen reader what they are.
NAMED_ROLES = {"push button", "menu item", "radio button", "text", "image", "check box"}
# How long a wait lasts before it fails: long enough for a machine busy with other work; a
# wait ends as soon as its condition holds.
WAIT_SECONDS = 60


class Failure(Exception):
    pass


class Tally:
    checks = 0
    games = 0
    turns = 0
    wins = 0
    bankruptcies = 0
    purchases = 0
    negative_purchases = 0
    sales = 0
    commands = 0


def check(what, expected, actual):
    Tally.checks += 1
    if expected != actual:
        raise Failure(f"{what}: expected {expected!r}, got {actual!r}")


def check_true(what, condition, detail=""):
    Tally.checks += 1
    if not condition:
        raise Failure(f"{what} {detail}")


def pump_events():
    """Delivers the accessibility events that have arrived."""
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


class Announcements:
    """What the program announces without moving the focus: the notifications it shows, the
    one kind of object a screen reader speaks when it appears, or on Qt 6.8 and later the
    announcements they make."""
    heard = []
    # The fields a command's announcement names, in order: the values a player trades by
    # whenever the command writes them, the tallies only when they change.
    REPORTED = [("Money", True), ("Gecko stock", True), ("Outgoing Gecko", False),
                ("Buy value", True), ("Sell value", True), ("Profit", False)]

    @classmethod
    def listen(cls):
        pyatspi.Registry.registerEventListener(cls.hear, "object:state-changed:showing",
                                               "object:announcement")

    @classmethod
    def hear(cls, event):
        try:
            if role_of(event.source) != "notification":
                return
            if event.type == "object:announcement":
                cls.heard.append(str(event.any_data))
            elif event.detail1:
                cls.heard.append(event.source.name)
        except Exception:  # a source that went away meanwhile
            pass

    @classmethod
    def start(cls):
        pump_events()
        cls.heard.clear()

    @classmethod
    def expect(cls, what, before, after, written, switches=None):
        """Waits for the one announcement of a command that wrote the fields `written` and,
        given switches=(before, after), switched commands on or off."""
        parts = [f"{name} {after[name]}" for name, every_write in cls.REPORTED
                 if name in written and (every_write or before[name] != after[name])]
        text = ", ".join(parts) + "."
        if switches and switch_changes(*switches):
            text += " " + switch_changes(*switches)
        cls.expect_exactly(what, [text])

    @classmethod
    def expect_exactly(cls, what, texts):
        wait_for(f"{what}: the announcements {texts}", lambda: len(cls.heard) >= len(texts))
        check(f"{what}: announced", texts, cls.heard)
        cls.heard.clear()


# The order in which a command's announcement names the commands it switched.
SWITCH_ORDER = ["sell", "buy", "end"]
GAME_OVER_SAID = "Game over, every command unavailable."


def switch_changes(before, after):
    """What an announcement says of the commands that came on or went off between the switches
    before and after (command -> (button, menu item)): "End Turn available, Sell Gecko
    unavailable.", or that the game is over when every command went off."""
    changed = [c for c in SWITCH_ORDER if before[c][0] != after[c][0]]
    if not changed:
        return ""
    if not any(after[c][0] for c in SWITCH_ORDER):
        return GAME_OVER_SAID
    return ", ".join(f"{COMMANDS[c][0][1]} {'available' if after[c][0] else 'unavailable'}"
                     for c in changed) + "."


def wait_for(what, probe, seconds=WAIT_SECONDS):
    """Polls probe() until it gives something true, and returns that."""
    deadline = time.monotonic() + seconds
    while True:
        pump_events()
        try:
            result = probe()
        except Exception:  # an object that went away while it was read
            result = None
        if result:
            return result
        if time.monotonic() > deadline:
            raise Failure(f"gave up waiting for {what}")
        time.sleep(0.02)


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


# The accessibility tree.

def role_of(node):
    """The name of a node's role as Debian 12 writes it: at-spi2-core 2.56 calls a push
    button "button"."""
    if node.getRole() == pyatspi.ROLE_PUSH_BUTTON:
        return "push button"
    return node.getRoleName()


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def find(root, role, name):
    return next((n for n in walk(root) if role_of(n) == role and n.name == name), None)


def text_of(node):
    return node.queryText().getText(0, -1)


# Every caption a value field says, longest first, so that "Gecko stock" is not taken for "Gecko".
CAPTIONS = sorted({*FIELDS, "Gecko", "Gecko Cost", "Gecko sell value (per 10)"}, key=len,
                  reverse=True)


def field_caption(node):
    """The caption of a value field, which a screen reader reads before its text ("Money 700"),
    by its name and by its text alike, or None for a node that is no value field."""
    if role_of(node) != "label":
        return None
    try:
        text = text_of(node)
    except NotImplementedError:
        return None
    if text != node.name:
        return None
    return next((c for c in CAPTIONS if text == c or text.startswith(c + " ")), None)


def field_text(node):
    """The text a value field shows: what it says after its caption."""
    return node.name[len(field_caption(node)) + 1:]


def find_field(root, caption):
    return next((n for n in walk(root) if field_caption(n) == caption), None)


def value_fields(root):
    """caption -> text of the value fields below root."""
    fields = {}
    for node in walk(root):
        caption = field_caption(node)
        if caption is not None:
            fields[caption] = field_text(node)
    return fields


def has(node, state):
    return node.getState().contains(state)


def program():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "velmora":
            return app
    return None


class Program:
    def __init__(self, main_window_id):
        self.main_window_id = main_window_id
        self.app = wait_for("the program on the accessibility bus", program)
        self.frame = wait_for("the main window in the tree", lambda: self.window("frame", TITLE))
        check_names(self.frame, "main window")
        self.fields = {}
        for name in FIELDS:
            field = find_field(self.frame, name)
            check_true(f"main window has a value field named {name!r}", field is not None)
            self.fields[name] = field
        self.commands = {}
        for command, controls in COMMANDS.items():
            for role, name in controls:
                control = find(self.frame, role, name)
                check_true(f"main window has a {role} named {name!r}", control is not None)
                self.commands[(command, role)] = control

    def windows(self):
        """The shown top-level windows; a hidden window stays in the tree."""
        children = [self.app.getChildAtIndex(i) for i in range(self.app.childCount)]
        return [w for w in children if w is not None and has(w, pyatspi.STATE_VISIBLE)]

    def window(self, role, name=None):
        for w in self.windows():
            if role_of(w) == role and (name is None or w.name == name):
                return w
        return None

    def values(self):
        """caption -> text of every value field; each is named by its caption and text."""
        values = {}
        for caption, field in self.fields.items():
            check(f"the name of the {caption} field", caption, field_caption(field))
            values[caption] = field_text(field)
        return values

    def number(self, values, name):
        try:
            return int(values[name])
        except ValueError:
            raise Failure(f"{name} is no whole number: {values[name]!r}")

    def switches(self):
        """command -> (button enabled, menu item enabled)."""
        return {command: tuple(has(self.commands[(command, role)], pyatspi.STATE_ENABLED)
                               for role in ("push button", "menu item"))
                for command in COMMANDS}

    def focus_main(self):
        xdotool("windowactivate", "--sync", self.main_window_id)
        wait_for("the main window active", lambda: has(self.frame, pyatspi.STATE_ACTIVE))

    def run_command(self, command, via):
        """Chooses a command from its button's access key or from the Control menu."""
        Tally.commands += 1
        self.focus_main()
        if via == "button":
            xdotool("key", MNEMONIC[command])
            return
        wanted = COMMANDS[command][1][1]
        items = [self.commands[(c, "menu item")] for c in COMMANDS]

        def highlighted():
            return next((i.name for i in items if has(i, pyatspi.STATE_FOCUSED)), None)

        self.open_menu("c", items[0])
        wait_for("an item of the Control menu highlighted", highlighted)
        # Down moves over the enabled items only; each press is seen through before the next.
        for _ in range(len(items)):
            current = wait_for("an item of the Control menu highlighted", highlighted)
            if current == wanted:
                break
            xdotool("key", "Down")
            wait_for(f"the highlight off {current}", lambda: highlighted() != current)
        check("Control menu item highlighted", wanted, highlighted())
        xdotool("key", "Return")

    def open_menu(self, letter, item):
        """Opens the menu that holds item by Alt and its letter, and waits until it shows, so
        that the next key goes to the menu and not to the window behind it."""
        xdotool("key", "alt+" + letter)
        popup = item.parent
        wait_for(f"the menu of {item.name} shown", lambda: has(popup, pyatspi.STATE_VISIBLE))

    def activate(self, node, title):
        """Asks the window manager for a window that the program opened, as a window
        manager may leave the keyboard with the window that had it, and waits until the
        program has it active."""
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"],
                               capture_output=True, text=True).stdout.split()
        for window_id in found:
            if window_id != self.main_window_id:
                xdotool("windowactivate", "--sync", window_id)
        wait_for(f"{title} active", lambda: has(node, pyatspi.STATE_ACTIVE))

    def wait_gone(self, node, what):
        wait_for(f"{what} closed", lambda: all(w != node for w in self.windows()))


def check_names(root, where):
    """Every control a player can reach carries a name."""
    for node in walk(root):
        role = role_of(node)
        reachable = role in NAMED_ROLES or has(node, pyatspi.STATE_FOCUSABLE)
        if reachable and role not in ("separator",):
            check_true(f"{where}: every {role} has a name", node.name.strip() != "",
                       f"(an unnamed {role})")


def expect_switches(prog, what, expected):
    """expected: command -> bool, the same for the button and the menu item."""
    actual = prog.switches()
    for command, on in expected.items():
        check(f"{what}: {command} button and menu item enabled", (on, on), actual[command])


def message_texts(box):
    return [n.name for n in walk(box) if role_of(n) == "label" and n.name]


# The steps of a game, each checked from the tree.

def new_game(prog, difficulty):
    before = prog.values()
    switches = prog.switches()
    Announcements.start()
    prog.focus_main()
    xdotool("key", "F2")
    dialog = wait_for("the New Game dialog", lambda: prog.window("dialog", "New Game..."))
    check_names(dialog, "New Game dialog")
    for prompt, default in PROFILE.items():
        box = find(dialog, "text", prompt + ":")
        check_true(f"New Game: a text box labelled {prompt + ':'!r}", box is not None)
        check(f"New Game: {prompt} default", default, text_of(box))
    options = {label: find(dialog, "radio button", label) for label in START_MONEY}
    prog.activate(dialog, "New Game[.][.][.]")
    wait_for("the Easy option focused",
             lambda: has(options["Easy ($1000)"], pyatspi.STATE_FOCUSED))
    # The options stand Easy, Normal, Hard from the top; the arrow keys move the selection.
    for label in START_MONEY:
        if label == difficulty:
            break
        xdotool("key", "Down")
    chosen = options[difficulty]
    wait_for(f"{difficulty} selected", lambda: has(chosen, pyatspi.STATE_CHECKED))
    xdotool("key", "Return")
    prog.wait_gone(dialog, "the New Game dialog")

    after = prog.values()
    check("new game: money", str(START_MONEY[difficulty]), after["Money"])
    check("new game: stock", "0", after["Gecko stock"])
    check("new game: outgoing geckos", "0", after["Outgoing Gecko"])
    check("new game: profit", "0", after["Profit"])
    check("new game: business start kept", before["Business start at"],
          after["Business start at"])
    for prompt, default in PROFILE.items():
        check(f"new game: {prompt}", default, after[prompt])
    for name in ("Buy value", "Sell value"):
        check_true(f"new game: {name} drawn in 1..20", 1 <= prog.number(after, name) <= 20,
                   after[name])
    expect_switches(prog, "after a new game", {"buy": True, "sell": False, "end": False})
    Announcements.expect("new game", before, after, ["Money", "Gecko stock", "Outgoing Gecko",
                                                     "Buy value", "Sell value", *PROFILE],
                         (switches, prog.switches()))
    Tally.games += 1


def trade(prog, kind, quantity, via):
    """A purchase ("buy") or a sale ("sell") of quantity geckos, typed into the dialog."""
    before = prog.values()
    Announcements.start()
    money = prog.number(before, "Money")
    stock = prog.number(before, "Gecko stock")
    outgoing = prog.number(before, "Outgoing Gecko")
    switches = prog.switches()
    check_true(f"{kind} is enabled before it is chosen", all(switches[kind]))

    prog.run_command(kind, via)
    title = "Buy Gecko..." if kind == "buy" else "Sell Gecko..."
    dialog = wait_for(f"the {title} dialog", lambda: prog.window("dialog", title))
    check_names(dialog, title)
    shown = value_fields(dialog)
    if kind == "buy":
        check("Buy dialog: money copy", before["Money"], shown.get("Money"))
        check("Buy dialog: gecko cost copy", before["Buy value"], shown.get("Gecko Cost"))
        prompt = "How much gecko.."
    else:
        check("Sell dialog: money copy", before["Money"], shown.get("Money"))
        check("Sell dialog: stock copy", before["Gecko stock"], shown.get("Gecko"))
        check("Sell dialog: sell value copy", before["Sell value"], shown.get("Gecko sell value (per 10)"))
        prompt = "How much gecko to sell :"
    box = find(dialog, "text", prompt)
    check_true(f"{title}: the quantity box is labelled {prompt!r}", box is not None)
    prog.activate(dialog, title.replace(".", "[.]"))
    wait_for("the quantity box focused", lambda: has(box, pyatspi.STATE_FOCUSED))
    typed = str(quantity)
    xdotool("type", "--delay", "30", "--", typed)
    wait_for(f"{typed!r} in the quantity box", lambda: text_of(box) == typed)
    xdotool("key", "Return")
    prog.wait_gone(dialog, f"the {title} dialog")

    after = prog.values()
    if kind == "buy":
        value = prog.number(before, "Buy value")
        check(f"buy {typed} at {value}: money", str(money - quantity * value), after["Money"])
        check(f"buy {typed}: stock", str(stock + quantity), after["Gecko stock"])
        check(f"buy {typed}: outgoing geckos", before["Outgoing Gecko"], after["Outgoing Gecko"])
        Tally.purchases += 1
    else:
        value = prog.number(before, "Sell value")
        check(f"sell {typed} at {value}: money", str(money + quantity * value), after["Money"])
        check(f"sell {typed}: stock", str(stock - quantity), after["Gecko stock"])
        check(f"sell {typed}: outgoing geckos", str(outgoing + quantity),
              after["Outgoing Gecko"])
        Tally.sales += 1
    for name in FIELDS:
        if name not in ("Money", "Gecko stock", "Outgoing Gecko"):
            check(f"{kind} {typed}: {name} unchanged", before[name], after[name])
    new_stock = prog.number(after, "Gecko stock")
    expect_switches(prog, f"after {kind} {typed}",
                    {"buy": switches["buy"][0], "sell": False, "end": new_stock >= 10})
    written = ["Money", "Gecko stock"] + (["Outgoing Gecko"] if kind == "sell" else [])
    Announcements.expect(f"{kind} {typed}", before, after, written, (switches, prog.switches()))


def end_turn(prog, via):
    before = prog.values()
    Announcements.start()
    switches = prog.switches()
    check_true("End Turn is enabled before it is chosen", all(switches["end"]))
    prog.run_command("end", via)
    end_button = prog.commands[("end", "push button")]
    # The turn switches End Turn off before it judges the game, so once it reads off, the
    # new values stand and any message box of this turn is already open.
    wait_for("End Turn switched off", lambda: not has(end_button, pyatspi.STATE_ENABLED))

    after = prog.values()
    money = prog.number(after, "Money")
    stock = prog.number(after, "Gecko stock")
    for name in ("Buy value", "Sell value"):
        check_true(f"end of turn: {name} drawn in 1..20", 1 <= prog.number(after, name) <= 20,
                   after[name])
    loss = prog.number(before, "Gecko stock") - stock
    check_true("end of turn: 1..10 geckos lost", 1 <= loss <= 10, f"lost {loss}")
    for name in FIELDS:
        if name not in ("Buy value", "Sell value", "Gecko stock"):
            check(f"end of turn: {name} unchanged", before[name], after[name])
    # Said before a box that ends the game opens: the switches as they stand while it is open.
    Announcements.expect("end of turn", before, after, ["Buy value", "Sell value", "Gecko stock"],
                         (switches, prog.switches()))

    expected = []
    if money >= 10000:
        expected += [WIN, GAME_OVER]
    if money <= -150:
        expected += [BANKRUPT]
    if stock <= -1:
        expected += [CHEATING]
    for text in expected:
        box = wait_for(f"the message box {text!r}", lambda: prog.window("alert"))
        check("message box title", TITLE, box.name)
        check("message box text", [text], message_texts(box))
        check("message box buttons", ["OK"],
              [n.name for n in walk(box) if role_of(n) == "push button"])
        prog.activate(box, TITLE.replace(".", "[.]"))
        xdotool("key", "Return")
        prog.wait_gone(box, "the message box")

    game_over = bool(expected)
    if game_over:
        buy_button = prog.commands[("buy", "push button")]
        wait_for("Buy switched off", lambda: not has(buy_button, pyatspi.STATE_ENABLED))
        expect_switches(prog, "after the game ended", {"buy": False, "sell": False, "end": False})
        Announcements.expect_exactly("after the game ended", [GAME_OVER_SAID])
    else:
        expect_switches(prog, "after the end of a turn",
                        {"buy": switches["buy"][0], "sell": stock > 0, "end": False})
    check("no message box left open", None, prog.window("alert"))
    Tally.turns += 1
    if money >= 10000:
        Tally.wins += 1
    if money <= -150:
        Tally.bankruptcies += 1
    return game_over


# The moves. Each plan reads money, stock, the two values and whether Sell is on, and gives
# the trades of one turn; it always leaves at least 10 geckos so that the turn can end.

def plan_bankruptcy(money, stock, buy, sell, sell_on):
    # 99 at a buy value of 7 or more costs at least 693: from at most 500 that is a bankruptcy.
    if buy >= 7:
        return [("buy", 99)]
    return [("buy", max(0, 10 - stock))]


def buy_cheap(money, stock, buy, trades):
    """Buys in bulk while geckos are cheap, never below -100 money."""
    if buy <= 5 and stock < 200:
        for _ in range(min(3, (money + 100) // (99 * buy))):
            trades.append(("buy", 99))
            money, stock = money - 99 * buy, stock + 99
    if buy <= 8 and stock < 40:
        quantity = min(99, (money + 100) // buy, 40 - stock)
        if quantity > 0:
            trades.append(("buy", quantity))
            money, stock = money - quantity * buy, stock + quantity
    return money, stock


def end_turn_allowed(stock, trades):
    # Quantity 0 is a trade too: it switches End Turn on when the stock allows.
    if stock < 10 or not trades:
        trades.append(("buy", max(0, 10 - stock)))
    return trades


def plan_win(money, stock, buy, sell, sell_on):
    """Geckos bought in bulk while cheap are sold back by purchases of -9 (the quantity box
    takes two characters) while the buy value is high; that alone earns the money."""
    trades = []
    money, stock = buy_cheap(money, stock, buy, trades)
    if buy >= 12 and stock >= 19:
        for _ in range(min(9, (stock - 10) // 9)):
            trades.append(("buy", -9))
            money, stock = money + 9 * buy, stock - 9
    return end_turn_allowed(stock, trades)


def plan_trading(money, stock, buy, sell, sell_on):
    """Sells at the start of every turn that allows it, much when the sell value is high, and
    buys cheap; it stops gathering money at 5000, so that the game goes on."""
    trades = []
    if sell_on and money < 5000:
        quantity = min(99, stock - 10) if sell >= 10 and stock >= 20 else min(3, stock)
        trades.append(("sell", quantity))
        money, stock = money + quantity * sell, stock - quantity
    money, stock = buy_cheap(money, stock, buy, trades)
    return end_turn_allowed(stock, trades)


def play_game(prog, difficulty, plan, max_turns):
    """Plays one game to its end or for max_turns turns; returns how it ended."""
    new_game(prog, difficulty)
    for _ in range(max_turns):
        values = prog.values()
        sell_on = all(prog.switches()["sell"])
        trades = plan(prog.number(values, "Money"), prog.number(values, "Gecko stock"),
                      prog.number(values, "Buy value"), prog.number(values, "Sell value"),
                      sell_on)
        for kind, quantity in trades:
            if quantity < 0:
                Tally.negative_purchases += 1
            # Every third command comes from the Control menu, the others from the buttons.
            trade(prog, kind, quantity, "menu" if Tally.commands % 3 == 2 else "button")
        if end_turn(prog, "menu" if Tally.commands % 3 == 2 else "button"):
            return "win" if prog.number(prog.values(), "Money") >= 10000 else "bankruptcy"
    return "open"


def check_game_over_keys(prog):
    """After a game end the access keys of the switched-off buttons open nothing."""
    prog.focus_main()
    Announcements.start()
    # Keys are handled in order: once F1's window shows, the three before it are handled.
    for key in MNEMONIC.values():
        xdotool("key", key)
    xdotool("key", "F1")
    rules = wait_for("the How to play window", lambda: prog.window("dialog", "How to play..."))
    # Each refused key says so, and nothing else.
    Announcements.expect_exactly("Alt+B, Alt+S, Alt+E with every command off",
                                 [f"{COMMANDS[c][0][1]} unavailable now" for c in MNEMONIC])
    check("windows after Alt+B, Alt+S, Alt+E with every command off",
          [("dialog", "How to play..."), ("frame", TITLE)],
          sorted((role_of(w), w.name) for w in prog.windows()))
    prog.activate(rules, "How to play[.][.][.]")
    xdotool("key", "Return")
    prog.wait_gone(rules, "the How to play window")


def check_information_windows(prog):
    prog.focus_main()
    xdotool("key", "F1")
    rules = wait_for("the How to play window", lambda: prog.window("dialog", "How to play..."))
    check_names(rules, "How to play window")
    check_true("How to play: the rules text is named", find(rules, "text", "Rules") is not None)
    prog.activate(rules, "How to play[.][.][.]")
    xdotool("key", "Return")
    prog.wait_gone(rules, "the How to play window")
    prog.open_menu("h", find(prog.frame, "menu item", "About"))
    xdotool("key", "a")
    about = wait_for("the About window", lambda: prog.window("dialog", "Maklumat " + TITLE))
    check_names(about, "About window")
    check_true("About: the emblem is named", find(about, "image", "Emblem") is not None)
    prog.activate(about, "Maklumat " + TITLE.replace(".", "[.]"))
    xdotool("key", "Return")
    prog.wait_gone(about, "the About window")


def main():
    started = time.monotonic()
    Announcements.listen()
    prog = Program(sys.argv[1])
    check("at start-up: the number fields", ["0"] * 6,
          [prog.values()[n] for n in FIELDS[:6]])
    expect_switches(prog, "at start-up", {"buy": False, "sell": False, "end": False})
    check_information_windows(prog)

    check("a bankruptcy on Hard", "bankruptcy",
          play_game(prog, "Hard ($500)", plan_bankruptcy, 50))
    check_game_over_keys(prog)
    play_game(prog, "Normal ($700)", plan_trading, 8)
    # A run of bad draws can bankrupt the winning plan; then it plays again.
    for _ in range(4):
        if play_game(prog, "Easy ($1000)", plan_win, 200) == "win":
            break
    check("a win on Easy", True, Tally.wins >= 1)
    while Tally.turns < 30:
        play_game(prog, "Normal ($700)", plan_trading, 30 - Tally.turns)
    check("sales made", True, Tally.sales >= 1)
    check("purchases of -9 made", True, Tally.negative_purchases >= 1)

    prog.focus_main()
    xdotool("key", "F9")
    print(f"{Tally.games} games ({Tally.wins} won, {Tally.bankruptcies} bankrupt), "
          f"{Tally.turns} turns, {Tally.purchases} purchases "
          f"({Tally.negative_purchases} of -9), {Tally.sales} sales, "
          f"{Tally.commands} commands, {Tally.checks} checks, "
          f"{time.monotonic() - started:.1f} s")


if __name__ == "__main__":
    try:
        main()
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        print(f"after {Tally.games} games, {Tally.turns} turns, {Tally.checks} checks",
              file=sys.stderr)
        sys.exit(1)
