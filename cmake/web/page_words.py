#!/usr/bin/env python3
"""The page's own texts in every language, as JSON for index.html's @WORDS@: the template's entries
that name web/index.html among their places, each catalog's translation of them (an empty or fuzzy
one is left out, so the page says it in English)."""
import ast, glob, json, os, sys


def entries(path):
    """(places, fuzzy, msgid, msgstr) of each entry of a PO file."""
    out, places, fuzzy, field, values = [], "", False, None, {}

    def close():
        nonlocal places, fuzzy, field, values
        if "msgid" in values:
            out.append((places, fuzzy, values.get("msgid", ""), values.get("msgstr", values.get("msgstr[0]", ""))))
        places, fuzzy, field, values = "", False, None, {}

    for line in open(path, encoding="utf-8"):
        line = line.strip()
        if not line:
            close()
        elif line.startswith("#:"):
            places += " " + line[2:]
        elif line.startswith("#,"):
            fuzzy = fuzzy or "fuzzy" in line
        elif line.startswith("#"):
            continue
        elif line.startswith('"'):
            if field:
                values[field] += ast.literal_eval(line)
        else:
            field, _, text = line.partition(" ")
            values[field] = ast.literal_eval(text)
    close()
    return out


def main(template, po_dir):
    wanted = {msgid for places, _, msgid, _ in entries(template) if "web/index.html" in places.split()}
    words = {}
    for po in sorted(glob.glob(os.path.join(po_dir, "*.po"))):
        code = os.path.splitext(os.path.basename(po))[0]
        words[code] = {msgid: text for _, fuzzy, msgid, text in entries(po) if msgid in wanted and text and not fuzzy}
    json.dump(words, sys.stdout, ensure_ascii=False, sort_keys=True)


main(sys.argv[1], sys.argv[2])
