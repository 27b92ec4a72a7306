<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>PatternFile</name>
    <message>
        <source>&quot;%1&quot; is %2, not a regular file; %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is shorter than a pattern file: %2 of %3 bytes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pattern in &quot;%1&quot; cannot be read: line %2: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pattern in &quot;%1&quot; is for the rule &quot;%2&quot;; Quorl plays only B3/S23.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pattern in &quot;%1&quot; is %2 x %3 cells, larger than the visible grid of %4 x %5 cells; a larger window or a smaller cell size would show it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not a pattern file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it was not opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be opened for reading: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be read: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder; the pattern was not saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the pattern was not saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be opened for writing: %2. The pattern was not saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The incomplete file was removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is incomplete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is incomplete: its first bytes may have been replaced.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written completely: %2. %3 of %4 bytes were written. %5</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PatternFiles</name>
    <message>
        <source>Quorl Form (*.qrl)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern text (*.rle *.cells *.lif *.life *.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>a named pipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a socket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SystemInfoLauncher</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Runs the B3/S23 cellular automaton on a grid of 1001 x 1001 cells.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A pattern file to open: a .qrl grid image, or RLE, plain text or Life 1.05 / 1.06 text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[file]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quorl: one pattern file at the most
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorl::AboutDialog</name>
    <message>
        <source>Quorl, a game of cells
by the Quorl team, December 2026</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Info...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About %1</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not a game in the usual sense: there are no players
and no winner. Once the first pattern is laid out, the rules
decide all that follows, and the fun lies in watching it.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Later the game found its way into the study of computation:
patterns on its board can carry out any calculation that a
computer can, given enough room and time.
</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every cell has eight neighbours: the four that touch it
along an edge and the four that touch it at a corner. The
whole board moves from one generation to the next at once,
by three rules:
</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All births and deaths happen at the same moment. On a board,
mark the births with markers of the second colour and the
deaths by turning them over; only then take the dead away
and make the newborn counters ordinary ones.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By hand this is slow and mistakes creep in. A computer never
tires: it runs a grid of a million cells through a hundred
generations a second.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some patterns to start with:
a row of three turns back and forth for ever;
a block of four never changes; and the glider,
a shape of five, walks on and on.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This text is the Quorl team&apos;s own account of the game.
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorl::MainWindow</name>
    <message>
        <source>Quorl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Quorl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorl::PreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random threshold for new quorlforms (0,0 - 1.0) : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graphic style : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cell size (pixels) : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Square</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect value, the threshold &quot;%1&quot; is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect value, threshold should be between 0.0 and 1.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect value, the cell size &quot;%1&quot; is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect value, cell size should be between 5 and 20 pixels</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorl::SplashWindow</name>
    <message>
        <source>Version %1.%2.%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Quorl Workshop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorl team, December 2026</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
