"""Drive a running Orvanta over its control channel (``orvanta --control PATH``).

Standard library only. A :class:`Game` starts the game on any backend with its own data folder, sends it
script commands one at a time and returns each command's JSON line as a dict, so a test can react to what it
reads. See docs/AUTOMATION.md, "The Python client".
"""

from orvanta_driver.game import CommandFailed, DriverError, Game

__all__ = ["CommandFailed", "DriverError", "Game"]
