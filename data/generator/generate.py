#!/usr/bin/env python3
"""Writes the row files of the field catalog (basestrings.sql, modelstrings.sql,
languagestrings.sql) from the tables in this folder.

Run it by hand after editing a table; the build reads only the .sql files.
It checks the counts the editor and the instruments rely on and refuses to
write anything when one is off.
"""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import fields
import texts
import translations

OUT_DIR = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# Rows per language the shipped catalog holds (language id: rows).
EXPECTED_LANGUAGE_ROWS = {2: 162, 3: 95, 4: 121, 5: 149, 6: 106, 7: 179, 8: 121, 9: 76}
EXPECTED_FIELDS_PER_MODEL = {1: 85, 2: 84, 3: 61, 4: 29, 5: 62}
EXPECTED_MODEL_ROWS = 1075


def sql_text(value):
    if value is None:
        return "NULL"
    if isinstance(value, bool):
        return "'true'" if value else "'false'"
    if isinstance(value, (int, float)):
        return repr(value)
    return "'" + value.replace("'", "''") + "'"


def string_id(text, taken):
    words = re.findall(r"[A-Za-z0-9]+", text.replace("/", " per "))
    base = "strid_" + "".join(w[0].upper() + w[1:] for w in words)
    candidate = base
    if candidate in taken:
        candidate = base + "Menu"
    n = 2
    while candidate in taken:
        candidate = "%s%d" % (base, n)
        n += 1
    taken.add(candidate)
    return candidate


def check(condition, message):
    if not condition:
        sys.exit("generate.py: " + message)


def main():
    base_rows = []     # (id, columns dict)
    model_sets = {}    # base id -> model ids
    taken_ids = set()
    id_of_field = {}
    id_of_text = {}

    next_id = 1
    for name, sid, dtype, flags, rng, desc in fields.FIELDS:
        check(sid not in taken_ids, "duplicate stringID " + sid)
        taken_ids.add(sid)
        models = fields.models_of(name)
        row = {
            "String": name, "stringID": sid, "DataField": "true", "DataType": dtype,
            "Availability": sum(1 << (m - 1) for m in models), "Description": desc,
            "NoLargeFont": "N" in flags, "CanBeDial": "D" in flags,
            "MinRange": float(rng[0]) if rng else None, "MaxRange": float(rng[1]) if rng else None,
            "GPSFIX": 1 if "G" in flags else 0, "GPS3D": 1 if "3" in flags else 0,
            "StartFlight": 1 if "F" in flags else 0, "TaskActive": 1 if "T" in flags else 0,
        }
        check(("D" in flags) or rng is None, name + ": a range without a dial")
        base_rows.append((next_id, row))
        model_sets[next_id] = models
        id_of_field[name] = next_id
        next_id += 1

    for index, text in enumerate(texts.TEXTS):
        models = texts.models_of_text(index)
        row = {
            "String": text, "stringID": string_id(text, taken_ids),
            # Older rows of the instruments' tables leave the flag empty, newer ones NULL.
            "DataField": "" if index % 3 == 0 else None,
            "Availability": sum(1 << (m - 1) for m in models),
        }
        base_rows.append((next_id, row))
        model_sets[next_id] = models
        id_of_text[text] = next_id
        next_id += 1

    check(len(base_rows) == 311, "%d BaseStrings rows, want 311" % len(base_rows))
    check(sum(1 for _, r in base_rows if r["DataField"] == "true") == 86, "want 86 data fields")

    columns = ["String", "stringID", "DataField", "DataType", "Availability", "Description",
               "NoLargeFont", "CanBeDial", "MinRange", "MaxRange",
               "GPSFIX", "GPS3D", "StartFlight", "TaskActive"]
    with open(os.path.join(OUT_DIR, "basestrings.sql"), "w", encoding="utf-8") as out:
        out.write("-- Texts known to the instruments: data fields (DataField = 'true') first,\n"
                  "-- then menu and message texts. Written by generator/generate.py.\n")
        out.write("BEGIN;\n")
        for bid, row in base_rows:
            if row["DataField"] == "true":
                cols = ["Id"] + columns
                values = [str(bid)] + [sql_text(row[c]) for c in columns]
            else:
                cols = ["Id", "String", "stringID", "DataField", "Availability"]
                values = [str(bid)] + [sql_text(row[c]) for c in cols[1:]]
            out.write('INSERT INTO "BaseStrings" (%s) VALUES (%s);\n'
                      % (", ".join('"%s"' % c for c in cols), ", ".join(values)))
        out.write("COMMIT;\n")

    # Each model numbers its texts 10, 20, 30, ... in base id order.
    model_rows = []
    for model in range(1, 6):
        ids = [bid for bid, _ in base_rows if model in model_sets[bid]]
        nfields = sum(1 for bid in ids if bid in id_of_field.values())
        check(nfields == EXPECTED_FIELDS_PER_MODEL[model],
              "model %d has %d data fields" % (model, nfields))
        for n, bid in enumerate(ids, start=1):
            model_rows.append((bid, n * 10, model))
    check(len(model_rows) == EXPECTED_MODEL_ROWS, "%d ModelStrings rows" % len(model_rows))
    with open(os.path.join(OUT_DIR, "modelstrings.sql"), "w", encoding="utf-8") as out:
        out.write("-- Texts of each model and the numbers the firmware gives them.\n"
                  "-- Written by generator/generate.py.\n")
        out.write("BEGIN;\n")
        for rid, (bid, seq, model) in enumerate(model_rows, start=1):
            out.write('INSERT INTO "ModelStrings" ("Id", "BaseId", "Sequence", "FromVersion", '
                      '"ToVersion", "ModelId") VALUES (%d, %d, %d, 100, 999, %d);\n'
                      % (rid, bid, seq, model))
        out.write("COMMIT;\n")

    lang_rows = []
    for lang in sorted(EXPECTED_LANGUAGE_ROWS):
        table = translations.LANGUAGES[lang]
        rows = []
        for name, (tname, tdesc) in table["fields"].items():
            check(name in id_of_field, "language %d: unknown field %r" % (lang, name))
            check(len(tname) <= 15, "language %d: name too long for a title: %r" % (lang, tname))
            rows.append((id_of_field[name], tname, tdesc))
        wanted = EXPECTED_LANGUAGE_ROWS[lang] - len(rows)
        for text in table["texts"]:
            check(text in id_of_text, "language %d: unknown text %r" % (lang, text))
        menu = [t for t in texts.TEXTS if t in table["texts"]]
        check(len(menu) >= wanted, "language %d: %d texts, want %d" % (lang, len(menu), wanted))
        for text in menu[:wanted]:
            rows.append((id_of_text[text], table["texts"][text], None))
        rows.sort()
        lang_rows.extend((bid, lang, s, d) for bid, s, d in rows)
    with open(os.path.join(OUT_DIR, "languagestrings.sql"), "w", encoding="utf-8") as out:
        out.write("-- Translations of the base texts; English has none.\n"
                  "-- Written by generator/generate.py.\n")
        out.write("BEGIN;\n")
        for rid, (bid, lang, s, d) in enumerate(lang_rows, start=1):
            out.write('INSERT INTO "LanguageStrings" ("Id", "BaseId", "LanguageId", "String", '
                      '"Description") VALUES (%d, %d, %d, %s, %s);\n'
                      % (rid, bid, lang, sql_text(s), sql_text(d)))
        out.write("COMMIT;\n")
    print("wrote %d base, %d model and %d language rows"
          % (len(base_rows), len(model_rows), len(lang_rows)))


def review(lang):
    table = translations.load(lang)
    for name, (tname, tdesc) in table["fields"].items():
        print("%-16s | %-16s | %s" % (name, tname, tdesc))
    for english, text in table["texts"].items():
        print("%-28s | %s" % (english, text))


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "--review":
        review(int(sys.argv[2]))
    else:
        main()
