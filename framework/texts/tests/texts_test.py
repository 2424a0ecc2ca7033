# The tables' check across a program's folder and the shared ones it carries (the framework's), and the
# packing that joins them.
import os
import sys
import tempfile
import unittest
import zipfile

sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
import texts  # noqa: E402


def folder(root, name, tables):
    path = os.path.join(root, name)
    os.makedirs(path)
    for language, text in tables.items():
        with open(os.path.join(path, language + ".txt"), "w", encoding="utf-8") as table:
            table.write(text)
    return path


class SharedTables(unittest.TestCase):
    def test_faults_across_folders(self):
        self.addCleanup(os.chdir, os.getcwd())
        program = {"ru": "menu.exit = Выход\n", "en": "menu.exit = Exit\n"}
        cases = [
            ("the framework's keys beside the program's", {"ru": "dialog.yes = Да\n", "en": "dialog.yes = Yes\n"}, []),
            ("a key in both folders", {"ru": "menu.exit = Выход\n", "en": "menu.exit = Exit\n"},
             ["shared/ru.txt: menu.exit is in program too"]),
            ("a language of the program missing", {"ru": "dialog.yes = Да\n"}, ["shared: en.txt is missing (program has it)"]),
            ("a fault inside the shared folder", {"ru": "dialog.yes = Да {1}\n", "en": "dialog.yes = Yes\n"},
             ["shared/en.txt: dialog.yes has [], ru.txt ['{1}']"]),
        ]
        for name, shared, faults in cases:
            with self.subTest(name), tempfile.TemporaryDirectory() as root:
                os.chdir(root)
                self.assertEqual(texts.check([folder(root, "program", program), folder(root, "shared", shared)]), faults)

    def test_a_packed_language_holds_both_folders_texts_in_the_order_of_the_keys_given_once(self):
        with tempfile.TemporaryDirectory() as root:
            program = folder(root, "program", {"ru": "menu.exit = Выход\nmenu.show = Показать\n",
                                               "en": "\ufeff# The tray menu.\n\nmenu.show = Show\nmenu.exit = Exit"})
            shared = folder(root, "shared", {"ru": "dialog.yes = Да\n", "en": "dialog.yes = Yes\n", "de": "dialog.yes = Ja\n"})
            out = os.path.join(root, "Texts.zip")
            self.assertEqual(texts.main(["pack", program, shared, out]), 0)
            with zipfile.ZipFile(out) as archive:
                self.assertEqual(archive.namelist(), ["keys.txt", "en.txt"])
                self.assertEqual(archive.read("keys.txt").decode("utf-8"), "menu.exit\nmenu.show\ndialog.yes\n")
                self.assertEqual(archive.read("en.txt").decode("utf-8"), "Exit\nShow\nYes\n")


if __name__ == "__main__":
    unittest.main()
