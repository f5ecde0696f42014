"""A mistake in a declaration must stop the build with one line that says where it is."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

GENERATOR = Path(__file__).parents[2] / "tools" / "generate_model.py"

MISTAKES = [
    ("Ball", "a.components:1: expected a kind after a context line"),
    ("context Game\nBall\nBall", "a.components:3: Ball is declared twice"),
    ("context Game\nSize(float)", "a.components:2: each field of Size needs a type and a name"),
    ("context Game\nBall event:all", "a.components:2: Ball cannot take the mark 'event:all'"),
    ("context Game\nBall\ncleanup Bal", "cleanup names Bal, which is no kind of the Game context"),
    ("context Game\nSize(float width,", "a.components: the file ends inside a declaration"),
]


class GeneratorTest(unittest.TestCase):
    def test_mistakes_are_named_and_nothing_is_written(self):
        for text, message in MISTAKES:
            with self.subTest(text), tempfile.TemporaryDirectory() as folder:
                source, output = Path(folder, "a.components"), Path(folder, "model")
                source.write_text(text)
                run = subprocess.run([sys.executable, GENERATOR, output, source], capture_output=True, text=True)
                self.assertEqual(run.returncode, 1)
                self.assertEqual(len(run.stderr.splitlines()), 1)
                self.assertIn(message, run.stderr)
                self.assertFalse(output.exists())


if __name__ == "__main__":
    unittest.main()
