"""Opacity moved into the paint of the one shape that it fades, so that no layer is drawn for it."""

import unittest

from tools.content.scene.opacity import without_layers

_SVG = '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 9 9">{}</svg>'
_RED = 'fill="#F00"'
_GRADIENT = '<linearGradient id="k1"><stop offset="0" stop-color="#FFF"/></linearGradient>'


class WithoutLayersTest(unittest.TestCase):
    def test_an_opacity_that_fades_one_paint_goes_into_it(self):
        cases = {
            f'<circle r="4" {_RED} opacity="0.5"/>': f'<circle r="4" {_RED} fill-opacity="0.5" />',
            '<path d="M0 0H9" fill="none" stroke="#F00" opacity="0.5"/>': (
                '<path d="M0 0H9" fill="none" stroke="#F00" stroke-opacity="0.5" />'
            ),
            # through groups and the definitions that they bring, multiplied
            f'<g opacity="0.5">{_GRADIENT}<g><rect width="9" height="9" fill="url(#k1)" '
            'opacity="0.5"/></g></g>': (
                f'<g>{_GRADIENT}<g><rect width="9" height="9" fill="url(#k1)" '
                'fill-opacity="0.25" /></g></g>'
            ),
            # a stroke that a group gives
            '<g stroke="#F00" fill="none" opacity="0.5"><path d="M0 0H9"/></g>': (
                '<g stroke="#F00" fill="none"><path d="M0 0H9" stroke-opacity="0.5" /></g>'
            ),
        }
        for before, after in cases.items():
            with self.subTest(before):
                # ElementTree writes every empty element with a space before its end.
                written = _SVG.format(after).replace('"/>', '" />')
                self.assertEqual(without_layers(_SVG.format(before)), written)

    def test_what_a_paint_could_not_fade_alike_keeps_its_layer(self):
        cases = (
            f'<g opacity="0.5"><circle r="4" {_RED}/><circle r="2" {_RED}/></g>',  # overlapping
            f'<circle r="4" {_RED} stroke="#00F" opacity="0.5"/>',  # fill and stroke overlap
            f'<g stroke="#00F"><circle r="4" {_RED} opacity="0.5"/></g>',  # an inherited stroke
            f'<circle r="4" {_RED} fill-opacity="0.5" opacity="0.5"/>',
            f'<g fill-opacity="0.5"><circle r="4" {_RED} opacity="0.5"/></g>',
            f'<g opacity="0.5" filter="url(#f)"><circle r="4" {_RED}/></g>',
            f'<g opacity="0.5"><svg><circle r="4" {_RED}/></svg></g>',
            # drawn where it is used, with the paints of that place
            f'<defs><circle id="c" r="4" {_RED} opacity="0.5"/></defs><use href="#c"/>',
        )
        for document in map(_SVG.format, cases):
            with self.subTest(document):
                self.assertEqual(without_layers(document), document)


if __name__ == "__main__":
    unittest.main()
