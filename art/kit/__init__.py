"""Shapes, colours and ornaments that every scene is drawn with.

A drawing is a string of SVG markup, so drawings are joined with `+`.
"""
