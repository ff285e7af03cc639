#!/usr/bin/env python3
"""Writes the fuzz targets' seed files into tests/fuzz/seeds/<target>/: small, real examples
of each file the program reads. Run again after a file layout changes."""
import io
import os
import struct
import zipfile

here = os.path.dirname(os.path.abspath(__file__))


def put(target, name, content):
    folder = os.path.join(here, "seeds", target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(content)


def crlf(lines):
    return "".join(line + "\r\n" for line in lines).encode("cp1252")


# nvnamn.txt
put("fuzz_nutrientnames", "nvnamn.txt",
    open(os.path.join(here, "..", "..", "data", "nvnamn.txt"), "rb").read())
put("fuzz_nutrientnames", "short.txt",
    crlf(["* kommentar", "15 Energi kJ,0", "16 Energi kcal,0", "17 Vatten g,1"]))
put("fuzz_nutrientnames", "bad.txt", crlf(["15 Energi kJ,x", "x Fett g,1"]))

# .vexa with its .norm, note and side file, parts separated by "====" lines.
def vexa(mode, rows, readings=()):
    lines = ["100", "10.12.2026", mode] + ["reserv"] * 9
    for d in range(21):
        for m in range(9):
            for code, amount in rows.get((d, m), []):
                lines += [code, amount]
            lines.append("*%d/%d" % (d, m))
    lines += list(readings)
    lines += ["*kolhydratkvotmaltid/%d//" % n for n in range(1, 11)]
    lines += ["*kolhkvot/%d//" % n for n in range(1, 25)]
    return crlf(lines)


def norm(kind, label):
    values = ["%.3f" % (v * 1.5) for v in range(72)]
    return crlf(["reserv"] * 10 + [kind, label] + values)


sep = b"\n====\n"
small = vexa("flera maltider", {(0, 0): [("1_101", "206.0/103@dl&12:30"), ("07:45", "0.0/0@&07:45")],
                                (3, 2): [("egna001", "150.0/150@port")]},
             ["*glukos/2/8:00/5,5/", "*insulin/0/7:50/4/"])
put("fuzz_registration", "standard.vexa",
    small + sep + norm("standardnorm", "Kvinna 31-60 år") + sep + crlf(["Kalle, 12 år"]))
put("fuzz_registration", "person.vexa",
    vexa("heldagsberakning", {(0, 1): [("0_123", "250.0/100@dl")]}) + sep +
    norm("personnorm", "Egen") + sep + b"" + sep +
    crlf(["Man", "45", "180", "80", "1", "2", "dummy", "dummy"]))
put("fuzz_registration", "kgnorm.vexa",
    vexa("flera maltider", {}) + sep + norm("kgkroppsviktnorm", "Per kg") + sep + b"" + sep +
    crlf(["Kvinna", "30", "60", "0", "1"]))
put("fuzz_registration", "old.vexa", crlf(["10.12.2026", "1_101", "100"] + ["*"] * 10))

# .recept: a header record and 536-byte meal-row records.
def text(record, offset, value):
    data = value.encode("cp1252")
    record[offset] = len(data)
    record[offset + 1:offset + 1 + len(data)] = data


def recept_row(code, name, unit, weight, gram, clock=""):
    r = bytearray(536)
    text(r, 0, code)
    text(r, 23, name)
    text(r, 104, unit)
    struct.pack_into("<f", r, 124, weight)
    struct.pack_into("<f", r, 224, gram)
    text(r, 236, clock)
    struct.pack_into("<i", r, 244, 0)
    for i in range(72):
        struct.pack_into("<f", r, 248 + 4 * i, i * 0.5)
    return bytes(r)


put("fuzz_recept", "two.recept", bytes(536) + recept_row("1_101", "Mjölk", "dl", 103, 206) +
    recept_row("12:00", "", "", 0, 0, "12:00"))
put("fuzz_recept", "one.recept", bytes(536) + recept_row("egna001", "Pannkakor", "port", 150, 150))

# A diet survey project's .skv: the title row and food rows, 140 cells each.
titles = [""] * 140
titles[1:8] = ["ID", "Dagnr", "Dag Id", "Måltid", "Gram", "Livsmedel", "Livskod"]
titles[130:140] = ["Enhet", "gram", "Enhet1", "gram1", "Enhet2", "gram2", "Enhet3", "gram3",
                   "Enhet4", "gram4"]


def skv_line(cells):
    return ";".join(cells) + ";;"


food = [""] * 140
food[0:8] = ["1", "Kalle", "1", "måndag", "1", "150", "Mjölk fett 3%", "1_101"]
food[130:132] = ["dl", "103"]
put("fuzz_surveyproject", "project.skv", crlf([skv_line(titles), skv_line(food)]))
put("fuzz_surveyproject", "titles.skv", crlf([skv_line(titles)]))

# A small .xlsx as the Food Agency exports it: one worksheet with shared strings.
def xlsx(rows):
    strings = []
    sheet_rows = []
    for r, row in enumerate(rows, start=1):
        cells = []
        for c, value in enumerate(row):
            ref = chr(ord("A") + c) + str(r)
            if isinstance(value, str):
                strings.append(value)
                cells.append('<c r="%s" t="s"><v>%d</v></c>' % (ref, len(strings) - 1))
            else:
                cells.append('<c r="%s"><v>%s</v></c>' % (ref, value))
        sheet_rows.append('<row r="%d">%s</row>' % (r, "".join(cells)))
    ns = 'xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"'
    rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships"
    files = {
        "[Content_Types].xml": '<?xml version="1.0"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"><Default Extension="xml" ContentType="application/xml"/></Types>',
        "_rels/.rels": '<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="%s/officeDocument" Target="xl/workbook.xml"/></Relationships>' % rel,
        "xl/workbook.xml": '<?xml version="1.0"?><workbook %s xmlns:r="%s"><sheets><sheet name="Blad1" sheetId="1" r:id="rId1"/></sheets></workbook>' % (ns, rel),
        "xl/_rels/workbook.xml.rels": '<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="%s/worksheet" Target="worksheets/sheet1.xml"/></Relationships>' % rel,
        "xl/sharedStrings.xml": '<?xml version="1.0"?><sst %s>%s</sst>' % (
            ns, "".join("<si><t>%s</t></si>" % s for s in strings)),
        "xl/worksheets/sheet1.xml": '<?xml version="1.0"?><worksheet %s><sheetData>%s</sheetData></worksheet>' % (
            ns, "".join(sheet_rows)),
    }
    out = io.BytesIO()
    with zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED) as z:
        for name, content in files.items():
            z.writestr(name, content.encode("utf-8"))
    return out.getvalue()


put("fuzz_xlsx", "small.xlsx", xlsx([["Livsmedelsnamn", "Livsmedelsnummer", "Energi (kcal)"],
                                      ["Mjölk fett 3%", 1, 61.5], ["Smör", 2, 737]]))
put("fuzz_xlsx", "wide.xlsx", xlsx([["A", "B", "C", "D", "E", "F", "G", "H"],
                                     [1, 2, 3, 4, 5, 6, 7, "åäö"]]))
