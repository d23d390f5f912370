"use strict";
// The report's PDF writer: A4 pages drawn in the layout's units (1/96 inch,
// from the top left), texts in the embedded Liberation faces with the
// advances the layout measured them by, the cells' borders, and the charts
// through a canvas-like context, so that the code that draws them on the
// page draws them into the PDF too. Each text is written as its glyphs'
// numbers, with the characters they stand for, so that readers find, search
// and copy the words. The faces come from the page's assembler with their
// glyphs' numbers and advances and their files deflated already
// (motorcharPdfFonts); the pages' streams are deflated by the browser's own
// CompressionStream, and written as they are by a browser without one.

const PDF_POINTS_PER_UNIT = 0.75; // 72 points to the inch, 96 units
const PDF_A4 = [595.28, 841.89];   // in points

// A number as PDF writes one: no exponent, three decimals at most.
function pdfNumber(value) {
    const rounded = Math.round(value * 1000) / 1000;
    return Object.is(rounded, -0) ? "0" : String(rounded);
}

// A text string of the document's information, in UTF-16 with its mark.
function pdfTextString(text) {
    let hex = "FEFF";
    for (let i = 0; i < text.length; ++i)
        hex += text.charCodeAt(i).toString(16).padStart(4, "0");
    return `<${hex}>`;
}

// A date as the document's information holds one, in local time with its offset.
function pdfDate(date) {
    const two = n => String(Math.abs(n)).padStart(2, "0");
    const offset = -date.getTimezoneOffset();
    return `(D:${date.getFullYear()}${two(date.getMonth() + 1)}${two(date.getDate())}${two(date.getHours())}` +
           `${two(date.getMinutes())}${two(date.getSeconds())}${offset < 0 ? "-" : "+"}${two(Math.trunc(offset / 60))}'${two(offset % 60)}')`;
}

// The bytes deflated, or null where the browser cannot.
async function deflated(bytes) {
    if (typeof CompressionStream === "undefined")
        return null;
    const stream = new Blob([bytes]).stream().pipeThrough(new CompressionStream("deflate"));
    return new Uint8Array(await new Response(stream).arrayBuffer());
}

// A face's deflated file, decoded once: every report embeds it the same,
// and a group's reports are many.
const pdfFaceFiles = new Map();
function pdfFaceFile(data) {
    if (!pdfFaceFiles.has(data))
        pdfFaceFiles.set(data, Uint8Array.from(atob(data), c => c.charCodeAt(0)));
    return pdfFaceFiles.get(data);
}

// One embedded face: its glyphs by character, and those a text used, for
// the widths and the characters the document lists.
class PdfFace {
    constructor(face, resourceName) {
        this.face = face;
        this.resourceName = resourceName;
        this.glyphs = new Map(face.glyphs.map(([code, glyph, advance]) => [code, {glyph, advance, code}]));
        this.fallback = this.glyphs.get("?".codePointAt(0));
        this.used = new Map();
    }

    glyphsOf(text) {
        return Array.from(text, c => this.glyphs.get(c.codePointAt(0)) || this.fallback);
    }

    // The text's advance in ems.
    width(text) {
        return this.glyphsOf(text).reduce((sum, g) => sum + g.advance, 0) / this.face.unitsPerEm;
    }

    // The text as a hex string of its glyphs' numbers.
    encoded(text) {
        let hex = "";
        for (const g of this.glyphsOf(text)) {
            this.used.set(g.glyph, g);
            hex += g.glyph.toString(16).padStart(4, "0");
        }
        return `<${hex}>`;
    }

    // Its ascent and descent (positive, below the baseline) in ems.
    get ascent() { return this.face.ascent / this.face.unitsPerEm; }
    get descent() { return -this.face.descent / this.face.unitsPerEm; }
}

// Parses "#rrggbb" and "#rrggbbaa" into [r, g, b] (0…1) and an alpha.
function pdfColour(css) {
    const hex = /^#([0-9a-f]{6})([0-9a-f]{2})?$/i.exec(css);
    if (!hex)
        return {rgb: [0, 0, 0], alpha: 1};
    const value = parseInt(hex[1], 16);
    return {rgb: [value >> 16, (value >> 8) & 255, value & 255].map(c => c / 255),
            alpha: hex[2] ? parseInt(hex[2], 16) / 255 : 1};
}

class PdfDocument {
    // fonts: motorcharPdfFonts; info: {title, creator, created (a Date)}.
    constructor(fonts, info) {
        this.faces = fonts.faces.map((face, i) => new PdfFace(face, `F${i + 1}`));
        this.info = info;
        this.pages = [];
        this.alphas = new Map();
        this.lineWidth = 1;
        this.addPage();
    }

    addPage() {
        // Drawn in the layout's units, y down, as the layout and a canvas are.
        this.content = [`${PDF_POINTS_PER_UNIT} 0 0 -${PDF_POINTS_PER_UNIT} 0 ${PDF_A4[1]} cm`];
        this.pages.push(this.content);
    }

    face(family, bold) {
        return this.faces.find(f => f.face.family === family && (f.face.style === "bold") === bold) || this.faces[0];
    }

    // The name of the graphics state with the alpha, for fills and strokes alike.
    alphaState(alpha) {
        const key = pdfNumber(alpha);
        if (!this.alphas.has(key))
            this.alphas.set(key, `A${this.alphas.size + 1}`);
        return this.alphas.get(key);
    }

    // A text on its baseline at (x, y), `size` units high, turned by the
    // matrix [a b c d] where one is given.
    text(line, x, y, {family = "Liberation Serif", bold = false, size, matrix = [1, 0, 0, 1], colour = [0, 0, 0]}) {
        if (!line)
            return;
        const face = this.face(family, bold);
        const [a, b, c, d] = matrix;
        this.content.push(`BT ${colour.map(pdfNumber).join(" ")} rg /${face.resourceName} ${pdfNumber(size)} Tf ` +
                          `${[a, b, -c, -d, x, y].map(pdfNumber).join(" ")} Tm ${face.encoded(line)} Tj ET`);
    }

    rect(x, y, width, height) {
        this.content.push(`${pdfNumber(this.lineWidth)} w 0 0 0 RG [] 0 d ${[x, y, width, height].map(pdfNumber).join(" ")} re S`);
    }

    setLineWidth(width) {
        this.lineWidth = width;
    }

    context2d() {
        return new PdfContext(this);
    }

    // The whole file.
    async bytes() {
        const encoder = new TextEncoder();
        const objects = [];
        const add = () => objects.push(null);
        const set = (number, dictionary, stream) => { objects[number - 1] = {dictionary, stream}; };
        const streamed = async (number, dictionary, bytes) => {
            const packed = await deflated(bytes);
            set(number, packed ? `${dictionary} /Filter /FlateDecode` : dictionary, packed || bytes);
        };

        const catalog = add(), pagesNumber = add(), infoNumber = add(), resources = add();
        const pageNumbers = this.pages.map(() => [add(), add()]);
        const fontNumbers = this.faces.filter(f => f.used.size > 0).map(f => [f, add(), add(), add(), add(), add()]);

        set(catalog, `<< /Type /Catalog /Pages ${pagesNumber} 0 R >>`);
        set(pagesNumber, `<< /Type /Pages /Count ${this.pages.length} /Kids [${pageNumbers.map(([page]) => `${page} 0 R`).join(" ")}] ` +
                         `/MediaBox [0 0 ${PDF_A4.join(" ")}] >>`);
        const {title, creator, created} = this.info;
        set(infoNumber, `<< /Title ${pdfTextString(title)} /Creator ${pdfTextString(creator)} /CreationDate ${pdfDate(created || new Date())} >>`);
        const states = [...this.alphas].map(([alpha, name]) => `/${name} << /ca ${alpha} /CA ${alpha} >>`).join(" ");
        set(resources, `<< /Font << ${fontNumbers.map(([f, type0]) => `/${f.resourceName} ${type0} 0 R`).join(" ")} >> ` +
                       `/ExtGState << ${states} >> >>`);
        for (const [i, [page, content]] of pageNumbers.entries()) {
            set(page, `<< /Type /Page /Parent ${pagesNumber} 0 R /Resources ${resources} 0 R /Contents ${content} 0 R >>`);
            await streamed(content, "<<", encoder.encode(this.pages[i].join("\n")));
        }
        for (const [face, type0, cid, descriptor, file, toUnicode] of fontNumbers)
            await this.writeFace(face, [type0, cid, descriptor, file, toUnicode], set, streamed, encoder);

        const parts = [encoder.encode("%PDF-1.7\n%\u00e2\u00e3\n")];
        let length = parts[0].length;
        const offsets = [];
        objects.forEach(({dictionary, stream}, i) => {
            offsets.push(length);
            const head = stream ? `${i + 1} 0 obj\n${dictionary} /Length ${stream.length} >>\nstream\n` : `${i + 1} 0 obj\n${dictionary}\n`;
            const chunks = stream ? [encoder.encode(head), stream, encoder.encode("\nendstream\nendobj\n")]
                                  : [encoder.encode(`${head}endobj\n`)];
            for (const chunk of chunks) {
                parts.push(chunk);
                length += chunk.length;
            }
        });
        const xref = [`xref\n0 ${objects.length + 1}\n0000000000 65535 f \n`,
                      ...offsets.map(offset => `${String(offset).padStart(10, "0")} 00000 n \n`),
                      `trailer\n<< /Size ${objects.length + 1} /Root ${catalog} 0 R /Info ${infoNumber} 0 R >>\n`,
                      `startxref\n${length}\n%%EOF\n`].join("");
        parts.push(encoder.encode(xref));
        return new Uint8Array(await new Blob(parts).arrayBuffer());
    }

    async blob() {
        return new Blob([await this.bytes()], {type: "application/pdf"});
    }

    // A face as a composite font of its glyphs' numbers: its widths, its
    // file, and the characters its glyphs stand for.
    async writeFace(face, [type0, cid, descriptor, file, toUnicode], set, streamed, encoder) {
        // A face cut down to some characters is named with a tag of six capitals.
        const postScriptName = `MOTOR${String.fromCharCode(65 + this.faces.indexOf(face))}+${face.face.postScriptName}`;
        const {unitsPerEm, ascent, descent, capHeight, bbox, data, length} = face.face;
        const em = value => pdfNumber(value * 1000 / unitsPerEm);
        const used = [...face.used.values()].sort((a, b) => a.glyph - b.glyph);
        set(type0, `<< /Type /Font /Subtype /Type0 /BaseFont /${postScriptName} /Encoding /Identity-H ` +
                   `/DescendantFonts [${cid} 0 R] /ToUnicode ${toUnicode} 0 R >>`);
        set(cid, `<< /Type /Font /Subtype /CIDFontType2 /BaseFont /${postScriptName} ` +
                 `/CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >> ` +
                 `/FontDescriptor ${descriptor} 0 R /CIDToGIDMap /Identity ` +
                 `/W [${used.map(g => `${g.glyph} [${em(g.advance)}]`).join(" ")}] >>`);
        set(descriptor, `<< /Type /FontDescriptor /FontName /${postScriptName} /Flags 32 ` +
                        `/FontBBox [${bbox.map(em).join(" ")}] /ItalicAngle 0 /Ascent ${em(ascent)} /Descent ${em(descent)} ` +
                        `/CapHeight ${em(capHeight)} /StemV 80 /FontFile2 ${file} 0 R >>`);
        set(file, `<< /Length1 ${length} /Filter /FlateDecode`, pdfFaceFile(data));
        const utf16 = code => Array.from(String.fromCodePoint(code), c => c.charCodeAt(0).toString(16).padStart(4, "0")).join("");
        const pairs = used.map(g => `<${g.glyph.toString(16).padStart(4, "0")}> <${utf16(g.code)}>`);
        const chunks = [];
        for (let i = 0; i < pairs.length; i += 100)
            chunks.push(`${Math.min(100, pairs.length - i)} beginbfchar\n${pairs.slice(i, i + 100).join("\n")}\nendbfchar`);
        const cmap = ["/CIDInit /ProcSet findresource begin", "12 dict begin", "begincmap",
                      "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def",
                      "/CMapName /Adobe-Identity-UCS def", "/CMapType 2 def",
                      "1 begincodespacerange", "<0000> <FFFF>", "endcodespacerange", ...chunks,
                      "endcmap", "CMapName currentdict /CMap defineresource pop", "end", "end"].join("\n");
        await streamed(toUnicode, "<<", encoder.encode(cmap));
    }
}

// What a canvas's context keeps in its state, saved and restored with it,
// as it starts. Its arrays are replaced, never changed in place.
const PDF_CONTEXT_STATE = {matrix: [1, 0, 0, 1, 0, 0], fillStyle: "#000000", strokeStyle: "#000000", lineWidth: 1,
                           lineDash: [], lineCap: "butt", lineJoin: "miter", font: "10px sans-serif",
                           textAlign: "start", textBaseline: "alphabetic"};

// The part of a canvas's 2D context the charts draw with, drawing into the
// document's current page: paths are kept in page units (each point through
// the transform at the time it is given, as a canvas does), and save and
// restore keep the clip.
class PdfContext {
    constructor(doc) {
        this.doc = doc;
        Object.assign(this, PDF_CONTEXT_STATE);
        this.saved = [];
        this.path = [];
    }

    setLineDash(dashes) { this.lineDash = [...dashes]; }

    save() {
        this.saved.push(Object.fromEntries(Object.keys(PDF_CONTEXT_STATE).map(name => [name, this[name]])));
        this.doc.content.push("q");
    }

    restore() {
        if (this.saved.length === 0)
            return;
        Object.assign(this, this.saved.pop());
        this.doc.content.push("Q");
    }

    transform(a, b, c, d, e, f) {
        const [m0, m1, m2, m3, m4, m5] = this.matrix;
        this.matrix = [m0 * a + m2 * b, m1 * a + m3 * b, m0 * c + m2 * d, m1 * c + m3 * d,
                             m0 * e + m2 * f + m4, m1 * e + m3 * f + m5];
    }
    translate(x, y) { this.transform(1, 0, 0, 1, x, y); }
    scale(x, y) { this.transform(x, 0, 0, y, 0, 0); }
    rotate(angle) { this.transform(Math.cos(angle), Math.sin(angle), -Math.sin(angle), Math.cos(angle), 0, 0); }

    // A point through the transform, in page units.
    at(x, y) {
        const [a, b, c, d, e, f] = this.matrix;
        return [a * x + c * y + e, b * x + d * y + f];
    }

    // How much the transform scales a length (the charts' are never skewed).
    get lengthScale() {
        const [a, b] = this.matrix;
        return Math.hypot(a, b);
    }

    beginPath() { this.path = []; }
    moveTo(x, y) { this.path.push(`${this.at(x, y).map(pdfNumber).join(" ")} m`); }
    lineTo(x, y) { this.path.push(`${this.at(x, y).map(pdfNumber).join(" ")} l`); }
    closePath() { this.path.push("h"); }

    rect(x, y, width, height) {
        this.moveTo(x, y);
        this.lineTo(x + width, y);
        this.lineTo(x + width, y + height);
        this.lineTo(x, y + height);
        this.closePath();
    }

    // An arc as cubic curves of a quarter turn at most.
    arc(x, y, radius, start, end) {
        const turns = Math.max(1, Math.ceil(Math.abs(end - start) / (Math.PI / 2)));
        const step = (end - start) / turns;
        const handle = 4 / 3 * Math.tan(step / 4) * radius;
        const point = angle => [x + radius * Math.cos(angle), y + radius * Math.sin(angle)];
        const [x0, y0] = point(start);
        this.path.push(`${this.at(x0, y0).map(pdfNumber).join(" ")} ${this.path.length ? "l" : "m"}`);
        for (let i = 0; i < turns; ++i) {
            const from = start + i * step, to = from + step;
            const [ax, ay] = point(from), [bx, by] = point(to);
            const controls = [[ax - handle * Math.sin(from), ay + handle * Math.cos(from)],
                              [bx + handle * Math.sin(to), by - handle * Math.cos(to)], [bx, by]];
            this.path.push(`${controls.map(([px, py]) => this.at(px, py).map(pdfNumber).join(" ")).join(" ")} c`);
        }
    }

    paint(style, operator) {
        const {rgb, alpha} = pdfColour(style);
        const colour = `${rgb.map(pdfNumber).join(" ")} ${operator === "f" ? "rg" : "RG"}`;
        const scale = this.lengthScale;
        const stroke = operator === "S"
            ? ` ${pdfNumber(this.lineWidth * scale)} w [${this.lineDash.map(l => pdfNumber(l * scale)).join(" ")}] 0 d ` +
              `${["butt", "round", "square"].indexOf(this.lineCap)} J ${["miter", "round", "bevel"].indexOf(this.lineJoin)} j`
            : "";
        this.doc.content.push(`q /${this.doc.alphaState(alpha)} gs ${colour}${stroke} ${this.path.join(" ")} ${operator} Q`);
    }

    fill() { this.paint(this.fillStyle, "f"); }
    stroke() { this.paint(this.strokeStyle, "S"); }
    clip() { this.doc.content.push(`${this.path.join(" ")} W n`); }

    // A rectangle painted on its own, the path being built kept, as a canvas does.
    paintRect(x, y, width, height, paint) {
        const path = this.path;
        this.beginPath();
        this.rect(x, y, width, height);
        paint.call(this);
        this.path = path;
    }
    fillRect(x, y, width, height) { this.paintRect(x, y, width, height, this.fill); }
    strokeRect(x, y, width, height) { this.paintRect(x, y, width, height, this.stroke); }

    // The font's face and size in units: "[bold ]<size>px '<family>', …".
    currentFont() {
        const parsed = /(bold\s+)?([\d.]+)px\s+'?([^',]+)/.exec(this.font);
        return parsed ? {face: this.doc.face(parsed[3].trim(), Boolean(parsed[1])), size: Number(parsed[2])}
                      : {face: this.doc.face("Liberation Sans", false), size: 10};
    }

    measureText(text) {
        const {face, size} = this.currentFont();
        return {width: face.width(text) * size};
    }

    // Set as a canvas sets it: moved along by its alignment, and to its
    // baseline from the top, middle or bottom of the face's ascent and descent.
    fillText(text, x, y) {
        const {face, size} = this.currentFont();
        const width = face.width(text) * size;
        const align = this.textAlign;
        const dx = align === "center" ? -width / 2 : align === "right" || align === "end" ? -width : 0;
        const ascent = face.ascent * size, descent = face.descent * size;
        const baseline = this.textBaseline;
        const dy = baseline === "top" || baseline === "hanging" ? ascent
            : baseline === "bottom" || baseline === "ideographic" ? -descent
            : baseline === "middle" ? (ascent - descent) / 2 : 0;
        const [a, b, c, d] = this.matrix;
        const [px, py] = this.at(x + dx, y + dy);
        const {rgb, alpha} = pdfColour(this.fillStyle);
        this.doc.content.push(`q /${this.doc.alphaState(alpha)} gs`);
        this.doc.text(text, px, py, {family: face.face.family, bold: face.face.style === "bold", size,
                                     matrix: [a, b, c, d], colour: rgb});
        this.doc.content.push("Q");
    }
}
