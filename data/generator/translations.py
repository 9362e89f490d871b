# Translations of the catalog, one module per language. Each module gives
#   FIELDS: "translated name | translated help text" lines, in the order of
#           fields.FIELDS (a language translates a leading part of it);
#   TEXTS:  translated menu texts, one a line, in the order of texts.TEXTS.
# Line order is what ties a translation to its English text, so
# `generate.py --review LANG` prints the pairs side by side for checking.

import importlib

import fields
import texts

MODULES = {2: "tr_pt", 3: "tr_es", 4: "tr_fr", 5: "tr_de", 6: "tr_it", 7: "tr_pl", 8: "tr_tr", 9: "tr_sl"}


def _lines(block):
    return [line.strip() for line in block.strip("\n").split("\n") if line.strip()]


def load(lang):
    module = importlib.import_module(MODULES[lang])
    field_lines = _lines(module.FIELDS)
    text_lines = _lines(module.TEXTS)
    if len(field_lines) > len(fields.FIELDS) or len(text_lines) > len(texts.TEXTS):
        raise ValueError("%s: more lines than English texts" % MODULES[lang])
    out_fields = {}
    for english, line in zip(fields.FIELDS, field_lines):
        name, sep, desc = line.partition("|")
        if not sep or not name.strip() or not desc.strip():
            raise ValueError("%s: bad field line %r" % (MODULES[lang], line))
        out_fields[english[0]] = (name.strip(), desc.strip())
    return {"fields": out_fields, "texts": dict(zip(texts.TEXTS, text_lines))}


class _Languages(dict):
    def __missing__(self, lang):
        self[lang] = load(lang)
        return self[lang]


LANGUAGES = _Languages()
