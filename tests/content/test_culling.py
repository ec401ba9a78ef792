"""Leaving out what a crop hides: only what surely lies outside goes, and what stays is unchanged."""

import unittest
from xml.etree.ElementTree import canonicalize

from content.kit import culling


def within(view, parts: str) -> str:
    return canonicalize(f"<g>{culling.within(view, parts)}</g>")


def same(parts: str) -> str:
    return canonicalize(f"<g>{parts}</g>")


VIEW = (0, 0, 100, 100)


class WithinTest(unittest.TestCase):
    def test_leaves_out_only_what_lies_wholly_outside(self):
        inside = '<circle cx="50" cy="50" r="10" fill="#F00"/>'
        cases = {
            "a circle beyond the right edge": '<circle cx="300" cy="50" r="10" fill="#F00"/>',
            "a rectangle above": '<rect x="0" y="-50" width="40" height="20" fill="#F00"/>',
            "a relative path": '<path d="M200 50l10 0l0 10z" fill="#F00"/>',
            "a group turned away": '<g transform="translate(0 0) rotate(90) scale(1 1)">'
            '<circle cx="50" cy="50" r="10" fill="#F00"/></g>',
            "a gradient and the shape it fills": '<g transform="translate(300 0)">'
            '<linearGradient id="a"><stop offset="0"/></linearGradient>'
            '<rect x="0" y="0" width="10" height="10" fill="url(#a)"/></g>',
        }
        for name, outside in cases.items():
            with self.subTest(name):
                self.assertEqual(within(VIEW, inside + outside), same(inside))

    def test_keeps_what_may_reach_in(self):
        cases = {
            "a group moved into view": '<g transform="translate(-250 0)">'
            '<circle cx="300" cy="50" r="10" fill="#F00"/></g>',
            "a path that comes back": '<path d="M200 50l-150 0l0 10z" fill="#F00"/>',
            "a stroke set on the group": '<g stroke="#000" stroke-width="2">'
            '<circle cx="105" cy="50" r="3" fill="#F00"/></g>',
            "a blur": '<circle cx="300" cy="50" r="10" fill="#F00" filter="url(#f)"/>',
            "text": '<text x="300" y="50">字</text>',
            "a picture that may overflow": '<svg x="300" y="0" overflow="visible"/>',
        }
        for name, part in cases.items():
            with self.subTest(name):
                self.assertEqual(within(VIEW, part), same(part))

    def test_keeps_everything_when_a_kept_shape_needs_a_definition_that_would_go(self):
        parts = (
            '<g transform="translate(300 0)"><radialGradient id="b"><stop offset="0"/>'
            '</radialGradient><circle cx="0" cy="0" r="5" fill="url(#b)"/></g>'
            '<circle cx="50" cy="50" r="10" fill="url(#b)"/>'
        )
        self.assertEqual(within(VIEW, parts), same(parts))


if __name__ == "__main__":
    unittest.main()
