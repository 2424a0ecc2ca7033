# The scan for texts left in the code: which literals it finds on which lines, and which it must not
# take for literals (comments, character literals, digit separators, a line marked as holding no text).
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
from literals import untranslated  # noqa: E402


class Untranslated(unittest.TestCase):
    def test_finds_cyrillic_literals_and_nothing_else(self):
        cases = [
            ('x = "Выход";', [(1, "Выход")]),
            ('x = L"Да";\ny = u8"Нет";', [(1, "Да"), (2, "Нет")]),
            ('x = "plain"; // "Выход" in a comment', []),
            ('/* "Выход"\n  still a comment */ y = "Пуск";', [(2, "Пуск")]),
            ('x = "a \\" quote, then Выход";', [(1, 'a \\" quote, then Выход')]),
            ("c = '\"'; s = \"Меню\";", [(1, "Меню")]),
            ("n = 1'000; s = \"Меню\"; m = 2'000;", [(1, "Меню")]),
            ('x = R"(line "one"\nВторая)";\ny = "Пуск";', [(1, 'line "one"\nВторая'), (3, "Пуск")]),
            ('x = R"TEXTS(a )" b Выход)TEXTS"; y = "Z";', [(1, 'a )" b Выход')]),
            ('x = LR"(Меню)";', [(1, "Меню")]),
            ('x = BAR"(" "Меню";', [(1, "Меню")]),
            ('{"ч", Hours},  // not a text: a unit of the command line\n{"м", Minutes},', [(2, "м")]),
            ('x = "unterminated\ny = "Пуск";', [(2, "Пуск")]),
        ]
        for source, expected in cases:
            with self.subTest(source=source):
                self.assertEqual(untranslated(source), expected)


if __name__ == "__main__":
    unittest.main()
