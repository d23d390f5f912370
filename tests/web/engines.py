"""The two engines besides Chromium, driven the same way: Firefox through its
own WebDriver BiDi socket (Debian has no geckodriver), WebKitGTK through
WebKitWebDriver. Each opens a page, runs a script in it, types keys into
what has the focus and takes a screenshot; the tests say the rest in the
page's own terms.
"""

import base64
import itertools
import json
import os
import pathlib
import re
import subprocess
import tempfile

import websocket
from selenium import webdriver
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

# A script's answer crosses as JSON, so both engines hand back the same values.
ASYNC_BODY = "return (async function () {{ {} }}).apply(null, {}).then(answer => JSON.stringify(answer ?? null))"

# Ukrainian, as the students' browsers are.
LANGUAGE = "uk"


def key_strokes(text):
    """The keys that type the text: a line's end is Return."""
    return text.replace("\n", Keys.ENTER)


class Firefox:
    name = "firefox"

    def __init__(self):
        self.profile = tempfile.TemporaryDirectory()
        prefs = {"intl.accept_languages": LANGUAGE, "intl.locale.requested": LANGUAGE,
                 "browser.shell.checkDefaultBrowser": False, "datareporting.policy.dataSubmissionEnabled": False,
                 "toolkit.telemetry.reportingpolicy.firstRun": False, "browser.aboutwelcome.enabled": False}
        pathlib.Path(self.profile.name, "user.js").write_text(
            "".join(f'user_pref("{k}", {json.dumps(v)});\n' for k, v in prefs.items()))
        self.process = subprocess.Popen(
            ["firefox-esr", "--headless", "--no-remote", "--profile", self.profile.name, "--remote-debugging-port", "0",
             "--width", "1280", "--height", "1000"],
            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        address = None
        for line in self.process.stderr:
            found = re.search(r"WebDriver BiDi listening on (ws://\S+)", line)
            if found:
                address = found.group(1)
                break
        if not address:
            raise RuntimeError("Firefox did not open its WebDriver BiDi socket")
        self.socket = websocket.create_connection(f"{address}/session", timeout=60, suppress_origin=True)
        self.ids = itertools.count(1)
        self.command("session.new", capabilities={})
        self.context = self.command("browsingContext.getTree")["contexts"][0]["context"]

    def command(self, method, **params):
        number = next(self.ids)
        self.socket.send(json.dumps({"id": number, "method": method, "params": params}))
        while True:
            message = json.loads(self.socket.recv())
            if message.get("id") == number:
                if message.get("type") == "error":
                    raise RuntimeError(f"{method}: {message['error']}: {message.get('message')}")
                return message["result"]

    def open(self, uri):
        self.command("browsingContext.navigate", context=self.context, url=uri, wait="complete")

    def run(self, body, *arguments):
        answer = self.command("script.evaluate", target={"context": self.context}, awaitPromise=True,
                              expression=ASYNC_BODY.format(body, json.dumps(arguments)).removeprefix("return "))
        if answer["type"] == "exception":
            raise RuntimeError(answer["exceptionDetails"]["text"])
        return json.loads(answer["result"]["value"])

    def type_keys(self, text):
        strokes = [{"type": kind, "value": key} for key in key_strokes(text) for kind in ("keyDown", "keyUp")]
        self.command("input.performActions", context=self.context,
                     actions=[{"type": "key", "id": "keyboard", "actions": strokes}])

    def screenshot(self):
        return base64.b64decode(self.command("browsingContext.captureScreenshot", context=self.context)["data"])

    def quit(self):
        self.socket.close()
        self.process.terminate()
        self.process.wait()
        self.profile.cleanup()


class WebKit:
    """WebKitGTK's own browser for automation; it needs a display (the test runs under Xvfb)."""
    name = "webkit"

    def __init__(self):
        options = webdriver.WebKitGTKOptions()
        options.binary_location = next(pathlib.Path("/usr/lib").glob("*/webkit2gtk-4.*/MiniBrowser")).as_posix()
        options.add_argument("--automation")
        # The engine takes its language from the locale it is started in.
        started_in = dict(os.environ)
        os.environ.update(LANG="uk_UA.UTF-8", LANGUAGE=LANGUAGE)
        try:
            self.driver = webdriver.WebKitGTK(options=options)
        finally:
            os.environ.clear()
            os.environ.update(started_in)
        self.driver.set_window_size(1280, 1000)

    def open(self, uri):
        self.driver.get(uri)

    def run(self, body, *arguments):
        return json.loads(self.driver.execute_script(ASYNC_BODY.format(body, "arguments"), *arguments))

    def type_keys(self, text):
        ActionChains(self.driver).send_keys(key_strokes(text)).perform()

    def screenshot(self):
        return self.driver.get_screenshot_as_png()

    def quit(self):
        self.driver.quit()


ENGINES = {engine.name: engine for engine in (Firefox, WebKit)}
