"""An include that points up the layers, or a platform library where it does not belong, stops the build."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

CHECK = Path(__file__).parents[2] / "tools" / "check_layers.py"

# (file under src/, its include, the fault named, or None when the include is allowed)
CASES = [
    ("engine/scene/scene.h", '"framework/bus/bus.h"', "points up, from the engine to model and framework"),
    ("framework/storage/store.cpp", '"gameplay/ball/ball.h"', "points up, from model and framework to the game"),
    ("framework/events/signal.h", '"framework/managers/window_manager.h"', "points up"),
    ("gameplay/goal/goal.cpp", '"content/ball.h"', "points up, from the game to content"),
    ("content/ball.cpp", '"app/game.h"', "points up, from content to app"),
    ("engine/scene/scene.cpp", "<gameplay/ball/ball_config.h>", "points up, from the engine to the game"),
    ("framework/storage/store.h", "<content/ui/theme.h>", "points up, from model and framework to content"),
    ("ui/menu/menu.cpp", "<SDL.h>", "only src/engine may include it"),
    ("content/world/sky.cpp", "<GLES3/gl3.h>", "only src/engine may include it"),
    ("services/http/client.cpp", "<curl/curl.h>", "only src/engine may include it"),
    ("engine/physics/rigidbody.h", "<btBulletDynamicsCommon.h>", "in a public engine header"),
    ("engine/navigation/crowd.h", "<recastnavigation/DetourCrowd.h>", "in a public engine header"),
    # What the layers allow.
    ("engine/physics/detail/bullet.h", "<btBulletDynamicsCommon.h>", None),
    ("engine/audio/sound_device.cpp", "<AL/al.h>", None),
    ("framework/managers/end_game.h", '"gameplay/flow/flow.h"', None),
    ("framework/remote_config/items.cpp", '"progression/skins/skins.h"', None),
    ("competition/leagues/leagues.cpp", '"progression/resources/wallet.h"', None),
    ("gameplay/goal/goal.cpp", '"opponents/ai_systems.h"', None),
    ("model/game_state.h", '"framework/events/signal.h"', None),
    ("app/main.cpp", '"content/scenes/menu.h"', None),
    ("ui/menu/menu.cpp", "<vector>", None),
    ("ui/menu/menu.cpp", "<fmt/core.h>", None),
    ("content/ball.cpp", "<engine/core/log.h>", None),
]


class CheckLayersTest(unittest.TestCase):
    def run_on(self, files):
        with tempfile.TemporaryDirectory() as folder:
            for name, text in files.items():
                path = Path(folder, "src", name)
                path.parent.mkdir(parents=True, exist_ok=True)
                path.write_text(text)
            stamp = Path(folder, "stamp")
            run = subprocess.run([sys.executable, CHECK, folder, stamp], capture_output=True, text=True)
            return run, stamp.exists()

    def test_each_include_is_judged_by_its_layer(self):
        for name, include, fault in CASES:
            with self.subTest(name=name, include=include):
                run, stamped = self.run_on({name: f"#pragma once\n\n#include {include}\n"})
                if fault is None:
                    self.assertEqual((run.returncode, run.stdout), (0, ""))
                    self.assertTrue(stamped)
                else:
                    self.assertEqual(run.returncode, 1)
                    self.assertIn(f"src/{name}:3: ", run.stdout)
                    self.assertIn(fault, run.stdout)
                    self.assertFalse(stamped)

    def test_every_fault_is_listed(self):
        run, _ = self.run_on({
            "engine/a.h": '#include "ui/b.h"\n',
            "ui/b.h": "#include <SDL.h>\n",
            "ui/c.h": '  #  include "app/d.h"\n',
        })
        self.assertEqual(run.returncode, 1)
        self.assertEqual(len(run.stdout.splitlines()), 4)
        self.assertIn("3 include(s) break the layers", run.stdout)


if __name__ == "__main__":
    unittest.main()
