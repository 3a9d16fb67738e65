"""Prints the first sheet of an Excel workbook for the tests, one item a line.

.xls through xlrd (Debian's python3-xlrd); .xlsx through the package's own
XML, read with the standard library. Lines, fields separated by tabs, with
backslash, tab, line feed and carriage return escaped as \\\\ \\t \\n \\r:

  sheet   NAME
  strings shared|inline|none          (.xlsx: where the texts are)
  width   COL VALUE                   (.xls: 1/256 of a digit; .xlsx: characters)
  cell    ROW COL KIND VALUE FORMAT   (KIND s text, n number, d date)
"""
import re
import sys
import zipfile
import xml.etree.ElementTree as ET


def esc(value):
    return (str(value).replace("\\", "\\\\").replace("\t", "\\t")
            .replace("\n", "\\n").replace("\r", "\\r"))


def emit(*fields):
    sys.stdout.write("\t".join(esc(f) for f in fields) + "\n")


def read_xls(path):
    import xlrd
    book = xlrd.open_workbook(path, formatting_info=True)
    sheet = book.sheet_by_index(0)
    emit("sheet", sheet.name)
    for col, info in sorted(sheet.colinfo_map.items()):
        emit("width", col, info.width)
    kinds = {xlrd.XL_CELL_TEXT: "s", xlrd.XL_CELL_NUMBER: "n", xlrd.XL_CELL_DATE: "d"}
    for row in range(sheet.nrows):
        for col in range(sheet.ncols):
            cell = sheet.cell(row, col)
            if cell.ctype not in kinds:
                continue
            xf = book.xf_list[cell.xf_index]
            fmt = book.format_map[xf.format_key].format_str
            value = cell.value if cell.ctype == xlrd.XL_CELL_TEXT else repr(float(cell.value))
            emit("cell", row, col, kinds[cell.ctype], value, fmt if cell.ctype != xlrd.XL_CELL_TEXT else "")


NS = {"m": "http://schemas.openxmlformats.org/spreadsheetml/2006/main"}
DATE_IDS = set(range(14, 23)) | set(range(45, 48))


def text_of(node):
    # Characters XML cannot hold travel as _xHHHH_, an underscore that
    # starts such a text as _x005F_.
    raw = "".join(t.text or "" for t in node.iter("{%s}t" % NS["m"]))
    return re.sub(r"_x([0-9A-Fa-f]{4})_", lambda m: chr(int(m.group(1), 16)), raw)


def where(ref):
    letters, digits = re.match(r"([A-Z]+)([0-9]+)$", ref).groups()
    col = 0
    for ch in letters:
        col = col * 26 + ord(ch) - 64
    return int(digits) - 1, col - 1


def read_xlsx(path):
    package = zipfile.ZipFile(path)
    book = ET.fromstring(package.read("xl/workbook.xml"))
    emit("sheet", book.find("m:sheets/m:sheet", NS).get("name"))
    names = package.namelist()
    shared = []
    if "xl/sharedStrings.xml" in names:
        table = ET.fromstring(package.read("xl/sharedStrings.xml"))
        shared = [text_of(si) for si in table.findall("m:si", NS)]
    styles = ET.fromstring(package.read("xl/styles.xml"))
    codes = {int(f.get("numFmtId")): f.get("formatCode") for f in styles.findall("m:numFmts/m:numFmt", NS)}
    xfs = [int(xf.get("numFmtId", "0")) for xf in styles.findall("m:cellXfs/m:xf", NS)]
    sheet = ET.fromstring(package.read("xl/worksheets/sheet1.xml"))
    for col in sheet.findall("m:cols/m:col", NS):
        for c in range(int(col.get("min")) - 1, int(col.get("max"))):
            emit("width", c, col.get("width"))
    kinds = set()
    for cell in sheet.iter("{%s}c" % NS["m"]):
        row, col = where(cell.get("r"))
        kind = cell.get("t", "n")
        kinds.add(kind)
        if kind == "s":
            emit("cell", row, col, "s", shared[int(cell.find("m:v", NS).text)], "")
        elif kind == "inlineStr":
            emit("cell", row, col, "s", text_of(cell.find("m:is", NS)), "")
        elif kind == "n":
            value = cell.find("m:v", NS)
            if value is None:
                continue
            fmt_id = xfs[int(cell.get("s", "0"))]
            fmt = codes.get(fmt_id, "General" if fmt_id == 0 else str(fmt_id))
            dated = fmt_id in DATE_IDS or fmt_id in codes
            emit("cell", row, col, "d" if dated else "n", repr(float(value.text)), fmt)
        else:
            emit("cell", row, col, kind, cell.findtext("m:v", "", NS), "")
    emit("strings", "shared" if "s" in kinds else "inline" if "inlineStr" in kinds else "none")


if __name__ == "__main__":
    file = sys.argv[1]
    (read_xlsx if file.lower().endswith(".xlsx") else read_xls)(file)
