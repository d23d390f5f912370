#!/usr/bin/python3
"""The study window of the browser edition ("Графік" > "Дослідження
характеристики ...") in headless Chromium, against the desktop program's
study of the same motor on its command line (`motorchar table ... --voltage
--rotor --range --points`).

usage: study_page_test.py MOTORCHAR_HTML MOTORCHAR_PROGRAM
"""

import subprocess
import tempfile
import unittest

from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.select import Select

from page_test import PROGRAM, PageInBrowser
from page_actions import RATINGS

FACTORS, ROTOR, RANGE = "0,9;0,8", "2", "-1;2"
POINTS = "n;M\n1440;70\n1350;215\n1200;230\n"
# The third row's torque is no number.
BAD_POINTS = "n;M\n1440;70\n1350;2x5\n1200;230\n"


def desktop_study(points):
    """`motorchar table` with the study the window is given, in the page's "," format: its output and its
    messages, a line each."""
    with tempfile.NamedTemporaryFile("w", suffix=".csv", encoding="utf-8") as file:
        file.write(points)
        file.flush()
        run = subprocess.run([str(PROGRAM), "table", *RATINGS, "--separator", ",", "--voltage", FACTORS,
                              "--rotor", ROTOR, f"--range={RANGE}", "--points", file.name],
                             capture_output=True, text=True)
    return run.stdout.splitlines(), run.stderr.splitlines()


def cells(line):
    """A line's cells, however it sets them apart: the command line aligns columns, the window uses tabs."""
    return line.split()


class StudyWindow(PageInBrowser):
    def caption(self, name):
        """One of the window's texts as the module gives them (workflow/window_texts.h)."""
        return self.driver.execute_script("return captions[arguments[0]]", name)

    def value(self, name):
        return self.by_id(f"StudyWindow-{name}").get_attribute("value")

    def open_study_window(self):
        self.by_id("N2").click()
        self.by_id("StudyEntry").click()
        self.wait_for(lambda: self.by_id("StudyWindow").is_displayed(), "the window")

    def build(self, points):
        field = self.by_id("StudyWindow-MeasuredPoints")
        field.send_keys(Keys.CONTROL, "a")
        field.send_keys(Keys.DELETE)
        field.send_keys(points)
        self.by_id("StudyWindow-BuildButton").click()

    def drawn(self):
        """The curves the canvas was given and whether anything but the background and frame is on it."""
        return self.driver.execute_script("""
            const canvas = document.getElementById("StudyWindow-Canvas");
            const pixels = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
            let inked = 0;
            for (let i = 0; i < pixels.length; i += 4)
                inked += pixels[i] + pixels[i + 1] + pixels[i + 2] < 600 ? 1 : 0;
            return [Number(canvas.dataset.curves), inked];""")

    def test_the_entry_is_there_exactly_while_a_calculated_motor_is(self):
        entry = self.by_id("StudyEntry")
        self.assertEqual(entry.get_attribute("aria-disabled"), "true")
        self.calculate_15kw()
        self.assertEqual(entry.get_attribute("aria-disabled"), "false")
        self.by_id("Form2-Button4").click()  # "Скинути": no calculated motor
        self.wait_for(lambda: entry.get_attribute("aria-disabled") == "true", "the entry to be greyed")

    def test_the_study_and_its_failures_are_the_desktops(self):
        self.calculate_15kw()
        self.open_study_window()
        self.assertEqual(self.value("SlipRange"), "0,05;1", "the natural table's range, until another is typed")
        self.type_into("StudyWindow-VoltageFactors", FACTORS)
        self.type_into("StudyWindow-RotorFactors", ROTOR)
        self.type_into("StudyWindow-SlipRange", RANGE)

        self.build(BAD_POINTS)
        _, messages = desktop_study(BAD_POINTS)
        failures = [line for line in messages if not line.startswith("motorchar:")]
        self.assertTrue(failures)
        self.wait_for(lambda: self.by_id("StudyWindow-Failures").is_displayed(), "the failures")
        self.assertEqual(self.value("Failures").splitlines(), failures)
        self.assertEqual(self.by_id("StudyWindow-Failures").value_of_css_property("color"), "rgba(255, 0, 0, 1)")
        self.wait_for(lambda: self.announced() == "\n".join(failures), "the failures to be announced")
        self.assertEqual(self.value("StudyResults"), "", "nothing built yet")

        self.build(POINTS)
        self.wait_for(lambda: self.value("StudyResults"), "the results")
        self.assertFalse(self.by_id("StudyWindow-Failures").is_displayed())
        output, _ = desktop_study(POINTS)
        results = self.value("StudyResults").splitlines()
        conclusion = output[-1]
        self.assertEqual([cells(line) for line in output[-1 - len(results):-1]], [cells(line) for line in results])
        self.assertEqual(self.value("Conclusion"), conclusion)
        self.wait_for(lambda: self.announced() == self.caption("studyBuilt"), "the announcement")
        curves, inked = self.drawn()
        self.assertEqual(curves, 4, "the natural one, two at lowered voltage, one with the rotor's resistance")
        self.assertGreater(inked, 2000)

        # The student's wording stays while it is about the same points; others bring their own.
        conclusion_field = self.by_id("StudyWindow-Conclusion")
        conclusion_field.send_keys(Keys.END, " Мій висновок.")
        self.by_id("StudyWindow-BuildButton").click()
        self.assertEqual(self.value("Conclusion"), conclusion + " Мій висновок.")
        Select(self.by_id("StudyWindow-ChartAxes")).select_by_index(1)
        self.assertEqual(self.drawn()[0], 4, "n = f(M) draws the same curves")
        self.build("n;M\n1440;70\n")
        self.wait_for(lambda: self.value("Conclusion") != conclusion + " Мій висновок.", "another conclusion")
        self.assertEqual(self.value("Conclusion"), desktop_study("n;M\n1440;70\n")[0][-1])

        # The motor gone (the table window's "Скинути", under this one), its study goes.
        self.driver.execute_script("document.getElementById('Form2-Button4').click()")
        self.wait_for(lambda: self.value("StudyResults") == "", "the study to go")
        self.assertFalse(self.by_id("StudyWindow-Conclusion").is_enabled())

    def test_the_keyboard_reaches_the_fields_and_escape_hides_the_window(self):
        self.calculate_15kw()
        self.open_study_window()
        active = lambda: self.driver.switch_to.active_element.get_attribute("id")
        self.by_id("StudyWindow-VoltageFactors").click()
        self.driver.switch_to.active_element.send_keys(Keys.ALT, "r")  # "(&R2 + Rд)/R2:"
        self.assertEqual(active(), "StudyWindow-RotorFactors")
        self.assertEqual(self.driver.switch_to.active_element.accessible_name,
                         self.caption("rotorFactorsLabel").replace("&", "").removesuffix(":"))
        self.driver.switch_to.active_element.send_keys("3", Keys.RETURN)  # Return builds
        self.wait_for(lambda: self.value("StudyResults"), "the results")
        self.assertFalse(self.by_id("StudyWindow-Conclusion").is_enabled(), "no points, nothing to conclude")
        results = self.by_id("StudyWindow-StudyResults")
        self.assertEqual(results.get_attribute("readonly"), "true")
        self.assertEqual(self.by_id("StudyWindow-StudyChart").accessible_name, self.caption("studyChartName"))
        self.driver.switch_to.active_element.send_keys(Keys.ESCAPE)
        self.assertFalse(self.by_id("StudyWindow").is_displayed())


if __name__ == "__main__":
    unittest.main(argv=[__file__], verbosity=2)
