<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CommandLine</name>
    <message>
        <source>Run &apos;quorl --help&apos; to see the options.</source>
        <translation>„quorl --help“ zeigt die Optionen.</translation>
    </message>
    <message>
        <source>Runs the B3/S23 cellular automaton on a grid of 1001 x 1001 cells.</source>
        <translation>Führt den zellulären Automaten B3/S23 auf einem Gitter von 1001 x 1001 Zellen aus.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Zeigt Hilfe zu den Kommandozeilenoptionen an.</translation>
    </message>
    <message>
        <source>Writes the live cells of &lt;file&gt; to standard output as RLE, without opening a window.</source>
        <translation>Schreibt die lebenden Zellen von &lt;Datei&gt; als RLE in die Standardausgabe, ohne ein Fenster zu öffnen.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>A pattern file to open: a .qrl grid image, or RLE, plain text or Life 1.05 / 1.06 text.</source>
        <translation>Eine zu öffnende Musterdatei: ein .qrl-Gitterabbild oder Text in RLE, als reiner Text oder in Life 1.05 / 1.06.</translation>
    </message>
    <message>
        <source>[file]</source>
        <translation>[Datei]</translation>
    </message>
    <message>
        <source>--export-rle takes one file and no other</source>
        <translation>--export-rle nimmt genau eine Datei und keine weitere</translation>
    </message>
    <message>
        <source>one pattern file at the most</source>
        <translation>höchstens eine Musterdatei</translation>
    </message>
    <message>
        <source>the pattern file&apos;s name is empty</source>
        <translation>der Name der Musterdatei ist leer</translation>
    </message>
    <message>
        <source>The help could not be written to standard output: %1.</source>
        <translation>Die Hilfe konnte nicht in die Standardausgabe geschrieben werden: %1.</translation>
    </message>
    <message>
        <source>The version could not be written to standard output: %1.</source>
        <translation>Die Version konnte nicht in die Standardausgabe geschrieben werden: %1.</translation>
    </message>
</context>
<context>
    <name>OpenAndSave</name>
    <message>
        <source>Quorl Form (*.qrl)</source>
        <translation>Quorl-Form (*.qrl)</translation>
    </message>
    <message>
        <source>Pattern text (*.rle *.cells *.lif *.life *.txt)</source>
        <translation>Mustertext (*.rle *.cells *.lif *.life *.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Patterns (*.qrl *.rle *.cells *.lif *.life *.txt *.gz)</source>
        <translation>Muster (*.qrl *.rle *.cells *.lif *.life *.txt *.gz)</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; already exists, and Quorl does not read it as a grid image. Replace what it holds with the grid? Its contents will be lost.</source>
        <translation>Die Datei „%1“ existiert bereits, und Quorl liest sie nicht als Gitterabbild. Ihren Inhalt durch das Gitter ersetzen? Der bisherige Inhalt geht verloren.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; already exists and holds a text. Replace what it holds with the grid? Its contents will be lost.</source>
        <translation>Die Datei „%1“ existiert bereits und enthält einen Text. Ihren Inhalt durch das Gitter ersetzen? Der bisherige Inhalt geht verloren.</translation>
    </message>
    <message>
        <source>Quorl grid image</source>
        <translation>Quorl-Gitterabbild</translation>
    </message>
    <message>
        <source>RLE pattern text</source>
        <translation>RLE-Mustertext</translation>
    </message>
    <message>
        <source>Plain text pattern</source>
        <translation>Muster als reiner Text</translation>
    </message>
    <message>
        <source>Life 1.05 or 1.06 pattern text</source>
        <translation>Mustertext in Life 1.05 oder 1.06</translation>
    </message>
</context>
<context>
    <name>PatternFile</name>
    <message>
        <source>The file &quot;%1&quot; is shorter than a pattern file: %2 of %3 bytes.</source>
        <translation>Die Datei „%1“ ist kürzer als eine Musterdatei: %2 von %3 Bytes.</translation>
    </message>
    <message>
        <source>The pattern in &quot;%1&quot; is for the rule &quot;%2&quot;; Quorl plays only B3/S23.</source>
        <translation>Das Muster in „%1“ ist für die Regel „%2“; Quorl spielt nur B3/S23.</translation>
    </message>
    <message>
        <source>The pattern in &quot;%1&quot; is %2 x %3 cells, larger than the visible grid of %4 x %5 cells; a larger window or a smaller cell size would show it.</source>
        <translation>Das Muster in „%1“ ist %2 x %3 Zellen groß, größer als das sichtbare Gitter von %4 x %5 Zellen; ein größeres Fenster oder eine kleinere Zellgröße würde es zeigen.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; does not exist.</source>
        <translation>Die Datei „%1“ existiert nicht.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not a pattern file.</source>
        <translation>„%1“ ist ein Ordner, keine Musterdatei.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be opened for reading: %2.</source>
        <translation>Die Datei „%1“ konnte nicht zum Lesen geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be read: %2.</source>
        <translation>Die Datei „%1“ konnte nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder; the pattern was not saved.</source>
        <translation>„%1“ ist ein Ordner; das Muster wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be opened for writing: %2. The pattern was not saved.</source>
        <translation>Die Datei „%1“ konnte nicht zum Schreiben geöffnet werden: %2. Das Muster wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>The incomplete file was removed.</source>
        <translation>Die unvollständige Datei wurde entfernt.</translation>
    </message>
    <message>
        <source>The file is incomplete.</source>
        <translation>Die Datei ist unvollständig.</translation>
    </message>
    <message>
        <source>The file is incomplete: its first bytes may have been replaced.</source>
        <translation>Die Datei ist unvollständig: Möglicherweise wurden ihre ersten Bytes ersetzt.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written completely: %2. %3 of %4 bytes were written. %5</source>
        <translation>Die Datei „%1“ konnte nicht vollständig geschrieben werden: %2. %3 von %4 Bytes wurden geschrieben. %5</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2. Nothing was written: the file was not changed, and the pattern was not saved.</source>
        <translation>Die Datei „%1“ konnte nicht geschrieben werden: %2. Nichts wurde geschrieben: Die Datei blieb unverändert, und das Muster wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is empty. Quorl opens pattern files of %2 bytes and pattern texts in RLE, plain text, Life 1.05 and Life 1.06.</source>
        <translation>„%1“ ist leer. Quorl öffnet Musterdateien von %2 Bytes und Mustertexte in RLE, als reinen Text, in Life 1.05 und Life 1.06.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds nothing but blank lines. Quorl opens pattern files of %2 bytes and pattern texts in RLE, plain text, Life 1.05 and Life 1.06.</source>
        <translation>„%1“ enthält nur leere Zeilen. Quorl öffnet Musterdateien von %2 Bytes und Mustertexte in RLE, als reinen Text, in Life 1.05 und Life 1.06.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither a pattern file of %2 bytes nor a text. Quorl opens pattern files and pattern texts in RLE, plain text, Life 1.05 and Life 1.06.</source>
        <translation>„%1“ ist weder eine Musterdatei von %2 Bytes noch ein Text. Quorl öffnet Musterdateien und Mustertexte in RLE, als reinen Text, in Life 1.05 und Life 1.06.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a text in none of the pattern formats Quorl reads: RLE, plain text, Life 1.05 and Life 1.06.</source>
        <translation>„%1“ ist ein Text in keinem der Musterformate, die Quorl liest: RLE, reiner Text, Life 1.05 und Life 1.06.</translation>
    </message>
    <message>
        <source>The pattern in &quot;%1&quot; cannot be read: line %2: the header &quot;x = ..., y = ...&quot; is malformed.</source>
        <translation>Das Muster in „%1“ kann nicht gelesen werden: Zeile %2: Die Kopfzeile „x = ..., y = ...“ ist fehlerhaft.</translation>
    </message>
    <message>
        <source>The pattern in &quot;%1&quot; cannot be read: line %2: a run count is too large.</source>
        <translation>Das Muster in „%1“ kann nicht gelesen werden: Zeile %2: Eine Wiederholungszahl ist zu groß.</translation>
    </message>
    <message>
        <source>The pattern in &quot;%1&quot; cannot be read: line %2: unknown letter &apos;%3&apos;.</source>
        <translation>Das Muster in „%1“ kann nicht gelesen werden: Zeile %2: unbekannter Buchstabe „%3“.</translation>
    </message>
    <message>
        <source>The pattern in &quot;%1&quot; cannot be read: line %2: unknown letter the byte 0x%3.</source>
        <extracomment>%3 is the byte in two hexadecimal digits.</extracomment>
        <translation>Das Muster in „%1“ kann nicht gelesen werden: Zeile %2: unbekannter Buchstabe, das Byte 0x%3.</translation>
    </message>
    <message>
        <source>The pattern in &quot;%1&quot; cannot be read: line %2: unknown cell &apos;%3&apos;.</source>
        <translation>Das Muster in „%1“ kann nicht gelesen werden: Zeile %2: unbekannte Zelle „%3“.</translation>
    </message>
    <message>
        <source>The pattern in &quot;%1&quot; cannot be read: line %2: unknown cell the byte 0x%3.</source>
        <extracomment>%3 is the byte in two hexadecimal digits.</extracomment>
        <translation>Das Muster in „%1“ kann nicht gelesen werden: Zeile %2: unbekannte Zelle, das Byte 0x%3.</translation>
    </message>
    <message>
        <source>The pattern in &quot;%1&quot; cannot be read: line %2: &quot;#P&quot; needs two whole numbers.</source>
        <translation>Das Muster in „%1“ kann nicht gelesen werden: Zeile %2: „#P“ braucht zwei ganze Zahlen.</translation>
    </message>
    <message>
        <source>The pattern in &quot;%1&quot; cannot be read: line %2: a cell needs two whole numbers, &quot;x y&quot;.</source>
        <translation>Das Muster in „%1“ kann nicht gelesen werden: Zeile %2: Eine Zelle braucht zwei ganze Zahlen, „x y“.</translation>
    </message>
    <message>
        <source>The pattern in &quot;%1&quot; cannot be read: line %2: the number %3 is too large; Quorl reads numbers of up to %4 digits.</source>
        <translation>Das Muster in „%1“ kann nicht gelesen werden: Zeile %2: Die Zahl %3 ist zu groß; Quorl liest Zahlen mit bis zu %4 Ziffern.</translation>
    </message>
    <message>
        <source>The pattern in &quot;%1&quot; is %2 x %3 cells, larger than Quorl&apos;s largest grid of %4 x %5 cells.</source>
        <translation>Das Muster in „%1“ ist %2 x %3 Zellen groß, größer als Quorls größtes Gitter von %4 x %5 Zellen.</translation>
    </message>
    <message>
        <source>The pattern in &quot;%1&quot; is larger than Quorl&apos;s largest grid of %2 x %3 cells: its cells lie too far apart to count.</source>
        <translation>Das Muster in „%1“ ist größer als Quorls größtes Gitter von %2 x %3 Zellen: Seine Zellen liegen zu weit auseinander, um sie zu zählen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is more than %2 bytes long, too long for a pattern text.</source>
        <translation>„%1“ ist länger als %2 Bytes, zu lang für einen Mustertext.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2, not a regular file; it was not opened.</source>
        <translation>„%1“ ist %2, keine reguläre Datei, und wurde nicht geöffnet.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; inflates to more than %2 bytes, too long for a pattern text.</source>
        <translation>„%1“ entpackt sich zu mehr als %2 Bytes, zu lang für einen Mustertext.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is compressed with gzip, but damaged: it could not be inflated.</source>
        <translation>„%1“ ist mit gzip komprimiert, aber beschädigt: Es konnte nicht entpackt werden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is compressed with gzip, but cut short: it ends before its compressed data does.</source>
        <translation>„%1“ ist mit gzip komprimiert, aber abgeschnitten: Die Datei endet vor ihren komprimierten Daten.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2, not a regular file; the pattern was not saved.</source>
        <translation>„%1“ ist %2, keine reguläre Datei; das Muster wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>dropped text</source>
        <extracomment>What messages call a text dropped on the window, where they would name a file.</extracomment>
        <translation>abgelegter Text</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is compressed with gzip, but holds nothing: it inflates to no bytes at all.</source>
        <translation>„%1“ ist mit gzip komprimiert, enthält aber nichts: Entpackt ergibt es kein einziges Byte.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is compressed with gzip twice over; Quorl reads patterns compressed once.</source>
        <translation>„%1“ ist zweifach mit gzip komprimiert; Quorl liest Muster, die einmal komprimiert sind.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be read: it has no data to give, and reading it would wait.</source>
        <translation>Die Datei „%1“ konnte nicht gelesen werden: Sie hat keine Daten zu liefern, und das Lesen würde warten.</translation>
    </message>
    <message>
        <source>The pattern in &quot;%1&quot; cannot be read: line %2: unknown letter %3, a space.</source>
        <extracomment>%3 is the character&apos;s code, as U+00A0.</extracomment>
        <translation>Das Muster in „%1“ kann nicht gelesen werden: Zeile %2: unbekannter Buchstabe %3, ein Leerzeichen.</translation>
    </message>
    <message>
        <source>The pattern in &quot;%1&quot; cannot be read: line %2: unknown letter %3, a character that shows nothing.</source>
        <extracomment>%3 is the character&apos;s code, as U+200B.</extracomment>
        <translation>Das Muster in „%1“ kann nicht gelesen werden: Zeile %2: unbekannter Buchstabe %3, ein Zeichen, das nichts zeigt.</translation>
    </message>
    <message>
        <source>The pattern in &quot;%1&quot; cannot be read: line %2: unknown cell %3, a space.</source>
        <extracomment>%3 is the character&apos;s code, as U+0020.</extracomment>
        <translation>Das Muster in „%1“ kann nicht gelesen werden: Zeile %2: unbekannte Zelle %3, ein Leerzeichen.</translation>
    </message>
    <message>
        <source>The pattern in &quot;%1&quot; cannot be read: line %2: unknown cell %3, a character that shows nothing.</source>
        <extracomment>%3 is the character&apos;s code, as U+200B.</extracomment>
        <translation>Das Muster in „%1“ kann nicht gelesen werden: Zeile %2: unbekannte Zelle %3, ein Zeichen, das nichts zeigt.</translation>
    </message>
    <message>
        <source>The pattern in &quot;%1&quot; cannot be read: line %2: &quot;%3&quot; is followed by no rule.</source>
        <extracomment>%3 is what begins the line: #R, #r or rule =</extracomment>
        <translation>Das Muster in „%1“ kann nicht gelesen werden: Zeile %2: Auf „%3“ folgt keine Regel.</translation>
    </message>
    <message>
        <source>The pattern in &quot;%1&quot; is for a bounded plane with a shift, &quot;%2&quot;, which no grid has: only the edges of a torus or a Klein bottle are shifted.</source>
        <translation>Das Muster in „%1“ ist für eine begrenzte Ebene mit Verschiebung, „%2“, die es bei keinem Gitter gibt: Nur die Ränder eines Torus oder einer Kleinschen Flasche werden verschoben.</translation>
    </message>
    <message>
        <source>The pattern in &quot;%1&quot; is for the rule &quot;%2&quot;, B3/S23 on a kind of grid that Quorl does not know.</source>
        <translation>Das Muster in „%1“ ist für die Regel „%2“, B3/S23 auf einer Art von Gitter, die Quorl nicht kennt.</translation>
    </message>
    <message>
        <source>The pattern in &quot;%1&quot; cannot be read: it places a live cell %2 or more cells from its origin, too far to count.</source>
        <translation>Das Muster in „%1“ kann nicht gelesen werden: Es setzt eine lebende Zelle %2 oder mehr Zellen von seinem Ursprung entfernt, zu weit, um sie zu zählen.</translation>
    </message>
    <message>
        <source>The pattern in &quot;%1&quot; cannot be read: line %2: unknown letter %3, half of a UTF-16 surrogate pair without its other half.</source>
        <extracomment>%3 is the code, as U+D800.</extracomment>
        <translation>Das Muster in „%1“ kann nicht gelesen werden: Zeile %2: unbekannter Buchstabe %3, die Hälfte eines UTF-16-Ersatzzeichenpaars ohne seine andere Hälfte.</translation>
    </message>
    <message>
        <source>The pattern in &quot;%1&quot; cannot be read: line %2: unknown cell %3, half of a UTF-16 surrogate pair without its other half.</source>
        <extracomment>%3 is the code, as U+D800.</extracomment>
        <translation>Das Muster in „%1“ kann nicht gelesen werden: Zeile %2: unbekannte Zelle %3, die Hälfte eines UTF-16-Ersatzzeichenpaars ohne seine andere Hälfte.</translation>
    </message>
    <message>
        <source>The text of &quot;%1&quot;, in UTF-16 or UTF-32, is more than %2 bytes long once decoded to UTF-8, too long for a pattern text.</source>
        <translation>Der Text von „%1“ in UTF-16 oder UTF-32 ist, nach UTF-8 umgewandelt, länger als %2 Bytes, zu lang für einen Mustertext.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be opened: its name holds bytes that are not UTF-8, and so do the names of other files in its folder that read the same. Renaming it lets Quorl open it.</source>
        <translation>Die Datei „%1“ konnte nicht geöffnet werden: Ihr Name enthält Bytes, die kein UTF-8 sind, und ebenso die Namen anderer Dateien in ihrem Ordner, die gleich lauten. Nach dem Umbenennen kann Quorl sie öffnen.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be opened for writing: its name holds bytes that are not UTF-8, and so do the names of other files in its folder that read the same. The pattern was not saved.</source>
        <translation>Die Datei „%1“ konnte nicht zum Schreiben geöffnet werden: Ihr Name enthält Bytes, die kein UTF-8 sind, und ebenso die Namen anderer Dateien in ihrem Ordner, die gleich lauten. Das Muster wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: its name, or its folder&apos;s, holds bytes that are not UTF-8, and Quorl cannot put a new file in place under such a name. Nothing was written, and the pattern was not saved.</source>
        <translation>Die Datei „%1“ konnte nicht geschrieben werden: Ihr Name oder der ihres Ordners enthält Bytes, die kein UTF-8 sind, und unter einem solchen Namen kann Quorl keine neue Datei an ihre Stelle setzen. Nichts wurde geschrieben, und das Muster wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>The pattern could not be saved as &quot;%1&quot;: its folder does not let Quorl make a file in it (%2). Nothing was written.</source>
        <translation>Das Muster konnte nicht als „%1“ gespeichert werden: Der Ordner lässt Quorl darin keine Datei anlegen (%2). Nichts wurde geschrieben.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2. It was left as it was, and the pattern was not saved.</source>
        <translation>Die Datei „%1“ konnte nicht geschrieben werden: %2. Sie blieb, wie sie war, und das Muster wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2. No file was made, and the pattern was not saved.</source>
        <translation>Die Datei „%1“ konnte nicht geschrieben werden: %2. Es wurde keine Datei angelegt, und das Muster wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>The pattern in &quot;%1&quot; is for %2; beyond the edges of Quorl&apos;s grid every cell is dead.</source>
        <extracomment>%2 is the kind of grid with its rule and what its edges do, as: a torus, &quot;B3/S23:T40,30&quot;, whose edges wrap around</extracomment>
        <translation>Das Muster in „%1“ ist für %2; jenseits der Ränder von Quorls Gitter ist jede Zelle tot.</translation>
    </message>
    <message>
        <source>a torus, &quot;%1&quot;, whose edges wrap around</source>
        <extracomment>Follows &quot;The pattern in ... is for&quot;; %1 is the rule as written, as B3/S23:T40,30.</extracomment>
        <translation>einen Torus, „%1“, dessen Ränder ineinander übergehen</translation>
    </message>
    <message>
        <source>a Klein bottle, &quot;%1&quot;, whose edges wrap around</source>
        <extracomment>Follows &quot;The pattern in ... is for&quot;; %1 is the rule as written, as B3/S23:K40,30.</extracomment>
        <translation>eine Kleinsche Flasche, „%1“, deren Ränder ineinander übergehen</translation>
    </message>
    <message>
        <source>a cross-surface, &quot;%1&quot;, whose edges wrap around</source>
        <extracomment>Follows &quot;The pattern in ... is for&quot;; %1 is the rule as written, as B3/S23:C40,30.</extracomment>
        <translation>eine Kreuzhaube, „%1“, deren Ränder ineinander übergehen</translation>
    </message>
    <message>
        <source>a sphere, &quot;%1&quot;, whose edges wrap around</source>
        <extracomment>Follows &quot;The pattern in ... is for&quot;; %1 is the rule as written, as B3/S23:S40.</extracomment>
        <translation>eine Kugel, „%1“, deren Ränder ineinander übergehen</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>a named pipe</source>
        <translation>eine benannte Pipe</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>ein Gerät</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>keine Datei</translation>
    </message>
</context>
<context>
    <name>RleExport</name>
    <message>
        <source>The RLE of &quot;%1&quot; could not be written to standard output: %2.</source>
        <translation>Das RLE von „%1“ konnte nicht in die Standardausgabe geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>Live cells of &quot;%1&quot; left out of its RLE, in the grid&apos;s border (row or column 0 or %2), where Open places no pattern: %3.</source>
        <translation>Lebende Zellen von „%1“, die im RLE fehlen, weil sie im Rand des Gitters liegen (Zeile oder Spalte 0 oder %2), wo „Öffnen“ kein Muster platziert: %3.</translation>
    </message>
</context>
<context>
    <name>SystemInfoLauncher</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Systeminformationen sind zurzeit nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>quorl::AboutDialog</name>
    <message>
        <source>Quorl, a game of cells
by the Quorl team, December 2026</source>
        <translation>Quorl, ein Spiel der Zellen
vom Quorl-Team, Dezember 2026</translation>
    </message>
    <message>
        <source>System Info...</source>
        <translation>Systeminfo...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>The game that Quorl plays was invented by a mathematician in
the late 1960s, who was looking for the simplest rules under
which a pattern could grow, change and even copy itself. He
tried many rule sets by hand, on paper and on a board,
before he settled on the one used here. The game became
widely known in 1970, when a magazine&apos;s column on
mathematical games described it and invited its readers to
explore it. Letters came in from people who had found new
patterns, and for years the game was a favourite pastime
wherever there were computers.
</source>
        <translation>Das Spiel, das Quorl spielt, erfand Ende der 1960er Jahre ein
Mathematiker auf der Suche nach den einfachsten Regeln, nach
denen ein Muster wachsen, sich verändern und sogar sich selbst
kopieren kann. Er probierte viele Regelwerke von Hand aus, auf
Papier und auf einem Brett, bevor er sich für das hier
verwendete entschied. Bekannt wurde das Spiel 1970, als die
Kolumne einer Zeitschrift über mathematische Spiele es
beschrieb und ihre Leser einlud, es zu erkunden. Es kamen
Briefe von Menschen, die neue Muster gefunden hatten, und über
Jahre war das Spiel ein beliebter Zeitvertreib, wo immer es
Computer gab.
</translation>
    </message>
    <message>
        <source>It is not a game in the usual sense: there are no players
and no winner. Once the first pattern is laid out, the rules
decide all that follows, and the fun lies in watching it.
</source>
        <translation>Es ist kein Spiel im üblichen Sinn: Es gibt keine Spieler und
keinen Sieger. Ist das erste Muster gelegt, entscheiden die
Regeln alles Weitere, und der Reiz liegt im Zusehen.
</translation>
    </message>
    <message>
        <source>Later the game found its way into the study of computation:
patterns on its board can carry out any calculation that a
computer can, given enough room and time.
</source>
        <translation>Später fand das Spiel seinen Weg in die Theorie der
Berechenbarkeit: Muster auf seinem Brett können alles
berechnen, was ein Computer berechnen kann, bei genug Platz
und Zeit.
</translation>
    </message>
    <message>
        <source>To play it by hand you need a large checkerboard and a good
supply of flat markers of two colours. Each square of the
board is a cell, and a cell holding a marker is alive. The
rules were chosen to meet three aims. First, there should be
no starting pattern for which a simple argument shows that
it grows without limit. Second, there should be starting
patterns that seem to grow without limit all the same.
Third, simple starting patterns should grow and change for a
long time before they end in one of three ways: by dying
out, by settling into a pattern that never changes, or by
repeating a cycle of two or more shapes for ever.
</source>
        <translation>Um es von Hand zu spielen, braucht man ein großes Schachbrett
und einen guten Vorrat flacher Spielsteine in zwei Farben.
Jedes Feld des Bretts ist eine Zelle, und eine Zelle mit einem
Stein ist lebendig. Die Regeln wurden gewählt, um drei Ziele zu
erreichen. Erstens soll es kein Anfangsmuster geben, für das
ein einfaches Argument zeigt, dass es unbegrenzt wächst.
Zweitens soll es Anfangsmuster geben, die trotzdem unbegrenzt
zu wachsen scheinen. Drittens sollen einfache Anfangsmuster
lange wachsen und sich verändern, bevor sie auf eine von drei
Arten enden: indem sie aussterben, indem sie zu einem Muster
erstarren, das sich nie mehr ändert, oder indem sie einen
Zyklus aus zwei oder mehr Formen endlos wiederholen.
</translation>
    </message>
    <message>
        <source>Every cell has eight neighbours: the four that touch it
along an edge and the four that touch it at a corner. The
whole board moves from one generation to the next at once,
by three rules:
</source>
        <translation>Jede Zelle hat acht Nachbarn: die vier, die sie an einer Kante
berühren, und die vier, die sie an einer Ecke berühren. Das
ganze Brett geht auf einmal von einer Generation zur nächsten
über, nach drei Regeln:
</translation>
    </message>
    <message>
        <source>1. Survivals. Every counter with two or three neighbouring
   counters survives into the next generation.
2. Deaths. Each counter with four or more neighbours dies of
   overpopulation and is removed. Every counter with one
   neighbour or none dies of isolation.
3. Births. Each empty cell next to exactly three counters,
   no more and no fewer, is a birth cell. A counter is
   placed on it at the next move.
</source>
        <translation>1. Überleben. Jeder Stein mit zwei oder drei benachbarten
   Steinen überlebt in die nächste Generation.
2. Tod. Jeder Stein mit vier oder mehr Nachbarn stirbt an
   Überbevölkerung und wird entfernt. Jeder Stein mit einem
   Nachbarn oder keinem stirbt an Vereinsamung.
3. Geburt. Jede leere Zelle neben genau drei Steinen, nicht
   mehr und nicht weniger, ist eine Geburtszelle. Beim
   nächsten Zug wird ein Stein auf sie gesetzt.
</translation>
    </message>
    <message>
        <source>All births and deaths happen at the same moment. On a board,
mark the births with markers of the second colour and the
deaths by turning them over; only then take the dead away
and make the newborn counters ordinary ones.
</source>
        <translation>Alle Geburten und Tode geschehen im selben Augenblick. Auf
einem Brett markiert man die Geburten mit Steinen der zweiten
Farbe und die Tode durch Umdrehen der Steine; erst dann nimmt
man die toten weg und macht die neugeborenen zu gewöhnlichen.
</translation>
    </message>
    <message>
        <source>By hand this is slow and mistakes creep in. A computer never
tires: it runs a grid of a million cells through a hundred
generations a second.
</source>
        <translation>Von Hand geht das langsam, und Fehler schleichen sich ein. Ein
Computer ermüdet nie: Er bringt ein Gitter von einer Million
Zellen durch hundert Generationen in der Sekunde.
</translation>
    </message>
    <message>
        <source>Some patterns to start with:
a row of three turns back and forth for ever;
a block of four never changes; and the glider,
a shape of five, walks on and on.
</source>
        <translation>Einige Muster für den Anfang:
Eine Reihe aus drei kippt endlos hin und her;
ein Block aus vier ändert sich nie; und der Gleiter,
eine Form aus fünf, wandert immer weiter.
</translation>
    </message>
    <message>
        <source>This text is the Quorl team&apos;s own account of the game.
</source>
        <translation>Dieser Text ist die eigene Darstellung des Spiels durch das
Quorl-Team.
</translation>
    </message>
    <message>
        <source>About the game</source>
        <translation>Über das Spiel</translation>
    </message>
    <message>
        <source>Scrolls the text about the game</source>
        <translation>Rollt den Text über das Spiel</translation>
    </message>
</context>
<context>
    <name>quorl::GridRun</name>
    <message>
        <source>%1 by %2 cells shown, %3 of them alive; running.</source>
        <translation>%1 × %2 Zellen zu sehen, davon %3 lebendig; läuft.</translation>
    </message>
    <message>
        <source>%1 by %2 cells shown, %3 of them alive; stopped.</source>
        <translation>%1 × %2 Zellen zu sehen, davon %3 lebendig; angehalten.</translation>
    </message>
</context>
<context>
    <name>quorl::MainWindow</name>
    <message>
        <source>Quorl</source>
        <translation>Quorl</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Menus</source>
        <translation>Menüs</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Quorl</source>
        <translation>&amp;Quorl</translation>
    </message>
    <message>
        <source>&amp;About Quorl</source>
        <translation>Ü&amp;ber Quorl</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>St&amp;opp</translation>
    </message>
</context>
<context>
    <name>quorl::Pictures</name>
    <message>
        <source>Picture of a glider</source>
        <translation>Bild eines Gleiters</translation>
    </message>
    <message>
        <source>A decoration</source>
        <translation>Eine Verzierung</translation>
    </message>
</context>
<context>
    <name>quorl::PreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Random threshold for new quorlforms (0,0 - 1.0) : </source>
        <translation>Zufallsschwelle für neue Quorlforms (0,0 - 1,0): </translation>
    </message>
    <message>
        <source>Graphic style : </source>
        <translation>Grafikstil: </translation>
    </message>
    <message>
        <source>Cell size (pixels) : </source>
        <translation>Zellgröße (Pixel): </translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Quadrat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>Incorrect value, the threshold &quot;%1&quot; is not a number</source>
        <translation>Falscher Wert, die Schwelle „%1“ ist keine Zahl</translation>
    </message>
    <message>
        <source>Incorrect value, threshold should be between 0.0 and 1.0</source>
        <translation>Falscher Wert, die Schwelle muss zwischen 0,0 und 1,0 liegen</translation>
    </message>
    <message>
        <source>Incorrect value, the cell size &quot;%1&quot; is not a number</source>
        <translation>Falscher Wert, die Zellgröße „%1“ ist keine Zahl</translation>
    </message>
    <message>
        <source>Incorrect value, cell size should be between 5 and 20 pixels</source>
        <translation>Falscher Wert, die Zellgröße muss zwischen 5 und 20 Pixeln liegen</translation>
    </message>
</context>
<context>
    <name>quorl::SplashWindow</name>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Quorl</source>
        <translation>Quorl</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>The Quorl Workshop</source>
        <translation>Die Quorl-Werkstatt</translation>
    </message>
    <message>
        <source>Quorl team, December 2026</source>
        <translation>Quorl-Team, Dezember 2026</translation>
    </message>
    <message>
        <source>Quorl is starting</source>
        <translation>Quorl startet</translation>
    </message>
    <message>
        <source>A click here or a key goes on to the grid.</source>
        <translation>Ein Klick hier oder eine Taste führt weiter zum Raster.</translation>
    </message>
</context>
</TS>
