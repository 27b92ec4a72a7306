<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>CommandLine</name>
    <message>
        <source>Run &apos;quorl --help&apos; to see the options.</source>
        <translation>Lancez «&#xa0;quorl --help&#xa0;» pour voir les options.</translation>
    </message>
    <message>
        <source>Runs the B3/S23 cellular automaton on a grid of 1001 x 1001 cells.</source>
        <translation>Fait tourner l’automate cellulaire B3/S23 sur une grille de 1001 x 1001 cellules.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Afficher l’aide sur les options de la ligne de commande.</translation>
    </message>
    <message>
        <source>Writes the live cells of &lt;file&gt; to standard output as RLE, without opening a window.</source>
        <translation>Écrire les cellules vivantes de &lt;fichier&gt; sur la sortie standard en RLE, sans ouvrir de fenêtre.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>fichier</translation>
    </message>
    <message>
        <source>A pattern file to open: a .qrl grid image, or RLE, plain text or Life 1.05 / 1.06 text.</source>
        <translation>Un fichier de motif à ouvrir&#xa0;: une image de grille .qrl, ou du texte RLE, texte brut ou Life 1.05 / 1.06.</translation>
    </message>
    <message>
        <source>[file]</source>
        <translation>[fichier]</translation>
    </message>
    <message>
        <source>--export-rle takes one file and no other</source>
        <translation>--export-rle prend un seul fichier et aucun autre</translation>
    </message>
    <message>
        <source>one pattern file at the most</source>
        <translation>un seul fichier de motif au plus</translation>
    </message>
    <message>
        <source>the pattern file&apos;s name is empty</source>
        <translation>le nom du fichier de motif est vide</translation>
    </message>
    <message>
        <source>The help could not be written to standard output: %1.</source>
        <translation>L’aide n’a pas pu être écrite sur la sortie standard&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The version could not be written to standard output: %1.</source>
        <translation>La version n’a pas pu être écrite sur la sortie standard&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>OpenAndSave</name>
    <message>
        <source>Quorl Form (*.qrl)</source>
        <translation>Forme Quorl (*.qrl)</translation>
    </message>
    <message>
        <source>Pattern text (*.rle *.cells *.lif *.life *.txt)</source>
        <translation>Texte de motif (*.rle *.cells *.lif *.life *.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Patterns (*.qrl *.rle *.cells *.lif *.life *.txt *.gz)</source>
        <translation>Motifs (*.qrl *.rle *.cells *.lif *.life *.txt *.gz)</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; already exists, and Quorl does not read it as a grid image. Replace what it holds with the grid? Its contents will be lost.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» existe déjà, et Quorl ne le lit pas comme une image de grille. Remplacer son contenu par la grille&#xa0;? Son contenu sera perdu.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; already exists and holds a text. Replace what it holds with the grid? Its contents will be lost.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» existe déjà et contient un texte. Remplacer son contenu par la grille&#xa0;? Son contenu sera perdu.</translation>
    </message>
    <message>
        <source>Quorl grid image</source>
        <translation>Image de grille Quorl</translation>
    </message>
    <message>
        <source>RLE pattern text</source>
        <translation>Texte de motif RLE</translation>
    </message>
    <message>
        <source>Plain text pattern</source>
        <translation>Motif en texte brut</translation>
    </message>
    <message>
        <source>Life 1.05 or 1.06 pattern text</source>
        <translation>Texte de motif Life 1.05 ou 1.06</translation>
    </message>
</context>
<context>
    <name>PatternFile</name>
    <message>
        <source>The file &quot;%1&quot; is shorter than a pattern file: %2 of %3 bytes.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» est plus court qu’un fichier de motif&#xa0;: %2 octets sur %3.</translation>
    </message>
    <message>
        <source>The pattern in &quot;%1&quot; is for the rule &quot;%2&quot;; Quorl plays only B3/S23.</source>
        <translation>Le motif de «&#xa0;%1&#xa0;» suit la règle «&#xa0;%2&#xa0;»&#xa0;; Quorl ne joue que B3/S23.</translation>
    </message>
    <message>
        <source>The pattern in &quot;%1&quot; is %2 x %3 cells, larger than the visible grid of %4 x %5 cells; a larger window or a smaller cell size would show it.</source>
        <translation>Le motif de «&#xa0;%1&#xa0;» mesure %2 x %3 cellules, plus que la grille visible de %4 x %5 cellules&#xa0;; une fenêtre plus grande ou une taille de cellule plus petite permettrait de l’afficher.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; does not exist.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n’existe pas.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not a pattern file.</source>
        <translation>«&#xa0;%1&#xa0;» est un dossier, pas un fichier de motif.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be opened for reading: %2.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n’a pas pu être ouvert en lecture&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be read: %2.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n’a pas pu être lu&#xa0;: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder; the pattern was not saved.</source>
        <translation>«&#xa0;%1&#xa0;» est un dossier&#xa0;; le motif n’a pas été enregistré.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be opened for writing: %2. The pattern was not saved.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n’a pas pu être ouvert en écriture&#xa0;: %2. Le motif n’a pas été enregistré.</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>The incomplete file was removed.</source>
        <translation>Le fichier incomplet a été supprimé.</translation>
    </message>
    <message>
        <source>The file is incomplete.</source>
        <translation>Le fichier est incomplet.</translation>
    </message>
    <message>
        <source>The file is incomplete: its first bytes may have been replaced.</source>
        <translation>Le fichier est incomplet&#xa0;: ses premiers octets ont peut-être été remplacés.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written completely: %2. %3 of %4 bytes were written. %5</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n’a pas pu être écrit en entier&#xa0;: %2. %3 octets sur %4 ont été écrits. %5</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2. Nothing was written: the file was not changed, and the pattern was not saved.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n’a pas pu être écrit&#xa0;: %2. Rien n’a été écrit&#xa0;: le fichier n’a pas changé, et le motif n’a pas été enregistré.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is empty. Quorl opens pattern files of %2 bytes and pattern texts in RLE, plain text, Life 1.05 and Life 1.06.</source>
        <translation>«&#xa0;%1&#xa0;» est vide. Quorl ouvre les fichiers de motif de %2 octets et les textes de motif en RLE, en texte brut, en Life 1.05 et en Life 1.06.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds nothing but blank lines. Quorl opens pattern files of %2 bytes and pattern texts in RLE, plain text, Life 1.05 and Life 1.06.</source>
        <translation>«&#xa0;%1&#xa0;» ne contient que des lignes vides. Quorl ouvre les fichiers de motif de %2 octets et les textes de motif en RLE, en texte brut, en Life 1.05 et en Life 1.06.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither a pattern file of %2 bytes nor a text. Quorl opens pattern files and pattern texts in RLE, plain text, Life 1.05 and Life 1.06.</source>
        <translation>«&#xa0;%1&#xa0;» n’est ni un fichier de motif de %2 octets ni un texte. Quorl ouvre les fichiers de motif et les textes de motif en RLE, en texte brut, en Life 1.05 et en Life 1.06.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a text in none of the pattern formats Quorl reads: RLE, plain text, Life 1.05 and Life 1.06.</source>
        <translation>«&#xa0;%1&#xa0;» est un texte dans aucun des formats de motif que Quorl lit&#xa0;: RLE, texte brut, Life 1.05 et Life 1.06.</translation>
    </message>
    <message>
        <source>The pattern in &quot;%1&quot; cannot be read: line %2: the header &quot;x = ..., y = ...&quot; is malformed.</source>
        <translation>Le motif de «&#xa0;%1&#xa0;» est illisible&#xa0;: ligne %2&#xa0;: l’en-tête «&#xa0;x = ..., y = ...&#xa0;» est mal formé.</translation>
    </message>
    <message>
        <source>The pattern in &quot;%1&quot; cannot be read: line %2: a run count is too large.</source>
        <translation>Le motif de «&#xa0;%1&#xa0;» est illisible&#xa0;: ligne %2&#xa0;: un nombre de répétitions est trop grand.</translation>
    </message>
    <message>
        <source>The pattern in &quot;%1&quot; cannot be read: line %2: unknown letter &apos;%3&apos;.</source>
        <translation>Le motif de «&#xa0;%1&#xa0;» est illisible&#xa0;: ligne %2&#xa0;: lettre inconnue «&#xa0;%3&#xa0;».</translation>
    </message>
    <message>
        <source>The pattern in &quot;%1&quot; cannot be read: line %2: unknown letter the byte 0x%3.</source>
        <extracomment>%3 is the byte in two hexadecimal digits.</extracomment>
        <translation>Le motif de «&#xa0;%1&#xa0;» est illisible&#xa0;: ligne %2&#xa0;: lettre inconnue, l’octet 0x%3.</translation>
    </message>
    <message>
        <source>The pattern in &quot;%1&quot; cannot be read: line %2: unknown cell &apos;%3&apos;.</source>
        <translation>Le motif de «&#xa0;%1&#xa0;» est illisible&#xa0;: ligne %2&#xa0;: cellule inconnue «&#xa0;%3&#xa0;».</translation>
    </message>
    <message>
        <source>The pattern in &quot;%1&quot; cannot be read: line %2: unknown cell the byte 0x%3.</source>
        <extracomment>%3 is the byte in two hexadecimal digits.</extracomment>
        <translation>Le motif de «&#xa0;%1&#xa0;» est illisible&#xa0;: ligne %2&#xa0;: cellule inconnue, l’octet 0x%3.</translation>
    </message>
    <message>
        <source>The pattern in &quot;%1&quot; cannot be read: line %2: &quot;#P&quot; needs two whole numbers.</source>
        <translation>Le motif de «&#xa0;%1&#xa0;» est illisible&#xa0;: ligne %2&#xa0;: «&#xa0;#P&#xa0;» demande deux nombres entiers.</translation>
    </message>
    <message>
        <source>The pattern in &quot;%1&quot; cannot be read: line %2: a cell needs two whole numbers, &quot;x y&quot;.</source>
        <translation>Le motif de «&#xa0;%1&#xa0;» est illisible&#xa0;: ligne %2&#xa0;: une cellule demande deux nombres entiers, «&#xa0;x y&#xa0;».</translation>
    </message>
    <message>
        <source>The pattern in &quot;%1&quot; cannot be read: line %2: the number %3 is too large; Quorl reads numbers of up to %4 digits.</source>
        <translation>Le motif de «&#xa0;%1&#xa0;» est illisible&#xa0;: ligne %2&#xa0;: le nombre %3 est trop grand&#xa0;; Quorl lit des nombres d’au plus %4 chiffres.</translation>
    </message>
    <message>
        <source>The pattern in &quot;%1&quot; is %2 x %3 cells, larger than Quorl&apos;s largest grid of %4 x %5 cells.</source>
        <translation>Le motif de «&#xa0;%1&#xa0;» mesure %2 x %3 cellules, plus que la plus grande grille de Quorl, de %4 x %5 cellules.</translation>
    </message>
    <message>
        <source>The pattern in &quot;%1&quot; is larger than Quorl&apos;s largest grid of %2 x %3 cells: its cells lie too far apart to count.</source>
        <translation>Le motif de «&#xa0;%1&#xa0;» est plus grand que la plus grande grille de Quorl, de %2 x %3 cellules&#xa0;: ses cellules sont trop éloignées pour être comptées.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is more than %2 bytes long, too long for a pattern text.</source>
        <translation>«&#xa0;%1&#xa0;» dépasse %2 octets, c’est trop long pour un texte de motif.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2, not a regular file; it was not opened.</source>
        <translation>«&#xa0;%1&#xa0;» est %2, pas un fichier ordinaire&#xa0;; il n’a pas été ouvert.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; inflates to more than %2 bytes, too long for a pattern text.</source>
        <translation>«&#xa0;%1&#xa0;» se décompresse en plus de %2 octets, c’est trop long pour un texte de motif.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is compressed with gzip, but damaged: it could not be inflated.</source>
        <translation>«&#xa0;%1&#xa0;» est compressé avec gzip, mais endommagé&#xa0;: il n’a pas pu être décompressé.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is compressed with gzip, but cut short: it ends before its compressed data does.</source>
        <translation>«&#xa0;%1&#xa0;» est compressé avec gzip, mais tronqué&#xa0;: il s’arrête avant la fin de ses données compressées.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2, not a regular file; the pattern was not saved.</source>
        <translation>«&#xa0;%1&#xa0;» est %2, pas un fichier ordinaire&#xa0;; le motif n’a pas été enregistré.</translation>
    </message>
    <message>
        <source>dropped text</source>
        <extracomment>What messages call a text dropped on the window, where they would name a file.</extracomment>
        <translation>texte déposé</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is compressed with gzip, but holds nothing: it inflates to no bytes at all.</source>
        <translation>«&#xa0;%1&#xa0;» est compressé avec gzip, mais ne contient rien&#xa0;: décompressé, il ne donne aucun octet.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is compressed with gzip twice over; Quorl reads patterns compressed once.</source>
        <translation>«&#xa0;%1&#xa0;» est compressé deux fois avec gzip&#xa0;; Quorl lit les motifs compressés une seule fois.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be read: it has no data to give, and reading it would wait.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n’a pas pu être lu&#xa0;: il n’a aucune donnée à fournir, et sa lecture attendrait.</translation>
    </message>
    <message>
        <source>The pattern in &quot;%1&quot; cannot be read: line %2: unknown letter %3, a space.</source>
        <extracomment>%3 is the character&apos;s code, as U+00A0.</extracomment>
        <translation>Le motif de «&#xa0;%1&#xa0;» est illisible&#xa0;: ligne %2&#xa0;: lettre inconnue %3, une espace.</translation>
    </message>
    <message>
        <source>The pattern in &quot;%1&quot; cannot be read: line %2: unknown letter %3, a character that shows nothing.</source>
        <extracomment>%3 is the character&apos;s code, as U+200B.</extracomment>
        <translation>Le motif de «&#xa0;%1&#xa0;» est illisible&#xa0;: ligne %2&#xa0;: lettre inconnue %3, un caractère qui n’affiche rien.</translation>
    </message>
    <message>
        <source>The pattern in &quot;%1&quot; cannot be read: line %2: unknown cell %3, a space.</source>
        <extracomment>%3 is the character&apos;s code, as U+0020.</extracomment>
        <translation>Le motif de «&#xa0;%1&#xa0;» est illisible&#xa0;: ligne %2&#xa0;: cellule inconnue %3, une espace.</translation>
    </message>
    <message>
        <source>The pattern in &quot;%1&quot; cannot be read: line %2: unknown cell %3, a character that shows nothing.</source>
        <extracomment>%3 is the character&apos;s code, as U+200B.</extracomment>
        <translation>Le motif de «&#xa0;%1&#xa0;» est illisible&#xa0;: ligne %2&#xa0;: cellule inconnue %3, un caractère qui n’affiche rien.</translation>
    </message>
    <message>
        <source>The pattern in &quot;%1&quot; cannot be read: line %2: &quot;%3&quot; is followed by no rule.</source>
        <extracomment>%3 is what begins the line: #R, #r or rule =</extracomment>
        <translation>Le motif de «&#xa0;%1&#xa0;» est illisible&#xa0;: ligne %2&#xa0;: «&#xa0;%3&#xa0;» n’est suivi d’aucune règle.</translation>
    </message>
    <message>
        <source>The pattern in &quot;%1&quot; is for a bounded plane with a shift, &quot;%2&quot;, which no grid has: only the edges of a torus or a Klein bottle are shifted.</source>
        <translation>Le motif de «&#xa0;%1&#xa0;» est fait pour un plan borné avec un décalage, «&#xa0;%2&#xa0;», ce qu’aucune grille n’a&#xa0;: seuls les bords d’un tore ou d’une bouteille de Klein sont décalés.</translation>
    </message>
    <message>
        <source>The pattern in &quot;%1&quot; is for the rule &quot;%2&quot;, B3/S23 on a kind of grid that Quorl does not know.</source>
        <translation>Le motif de «&#xa0;%1&#xa0;» suit la règle «&#xa0;%2&#xa0;», B3/S23 sur un genre de grille que Quorl ne connaît pas.</translation>
    </message>
    <message>
        <source>The pattern in &quot;%1&quot; cannot be read: it places a live cell %2 or more cells from its origin, too far to count.</source>
        <translation>Le motif de «&#xa0;%1&#xa0;» est illisible&#xa0;: il place une cellule vivante à %2 cellules ou plus de son origine, trop loin pour être comptée.</translation>
    </message>
    <message>
        <source>The pattern in &quot;%1&quot; cannot be read: line %2: unknown letter %3, half of a UTF-16 surrogate pair without its other half.</source>
        <extracomment>%3 is the code, as U+D800.</extracomment>
        <translation>Le motif de «&#xa0;%1&#xa0;» est illisible&#xa0;: ligne %2&#xa0;: lettre inconnue %3, la moitié d’une paire de substitution UTF-16 sans son autre moitié.</translation>
    </message>
    <message>
        <source>The pattern in &quot;%1&quot; cannot be read: line %2: unknown cell %3, half of a UTF-16 surrogate pair without its other half.</source>
        <extracomment>%3 is the code, as U+D800.</extracomment>
        <translation>Le motif de «&#xa0;%1&#xa0;» est illisible&#xa0;: ligne %2&#xa0;: cellule inconnue %3, la moitié d’une paire de substitution UTF-16 sans son autre moitié.</translation>
    </message>
    <message>
        <source>The text of &quot;%1&quot;, in UTF-16 or UTF-32, is more than %2 bytes long once decoded to UTF-8, too long for a pattern text.</source>
        <translation>Le texte de «&#xa0;%1&#xa0;», en UTF-16 ou UTF-32, dépasse %2 octets une fois converti en UTF-8, c’est trop long pour un texte de motif.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be opened: its name holds bytes that are not UTF-8, and so do the names of other files in its folder that read the same. Renaming it lets Quorl open it.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n’a pas pu être ouvert&#xa0;: son nom contient des octets qui ne sont pas de l’UTF-8, tout comme les noms d’autres fichiers de son dossier qui se lisent de même. Renommé, il pourra être ouvert par Quorl.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be opened for writing: its name holds bytes that are not UTF-8, and so do the names of other files in its folder that read the same. The pattern was not saved.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n’a pas pu être ouvert en écriture&#xa0;: son nom contient des octets qui ne sont pas de l’UTF-8, tout comme les noms d’autres fichiers de son dossier qui se lisent de même. Le motif n’a pas été enregistré.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: its name, or its folder&apos;s, holds bytes that are not UTF-8, and Quorl cannot put a new file in place under such a name. Nothing was written, and the pattern was not saved.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n’a pas pu être écrit&#xa0;: son nom, ou celui de son dossier, contient des octets qui ne sont pas de l’UTF-8, et Quorl ne peut pas mettre un nouveau fichier à sa place sous un tel nom. Rien n’a été écrit, et le motif n’a pas été enregistré.</translation>
    </message>
    <message>
        <source>The pattern could not be saved as &quot;%1&quot;: its folder does not let Quorl make a file in it (%2). Nothing was written.</source>
        <translation>Le motif n’a pas pu être enregistré sous «&#xa0;%1&#xa0;»&#xa0;: le dossier ne laisse pas Quorl y créer de fichier (%2). Rien n’a été écrit.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2. It was left as it was, and the pattern was not saved.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n’a pas pu être écrit&#xa0;: %2. Il est resté tel qu’il était, et le motif n’a pas été enregistré.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2. No file was made, and the pattern was not saved.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n’a pas pu être écrit&#xa0;: %2. Aucun fichier n’a été créé, et le motif n’a pas été enregistré.</translation>
    </message>
    <message>
        <source>The pattern in &quot;%1&quot; is for %2; beyond the edges of Quorl&apos;s grid every cell is dead.</source>
        <extracomment>%2 is the kind of grid with its rule and what its edges do, as: a torus, &quot;B3/S23:T40,30&quot;, whose edges wrap around</extracomment>
        <translation>Le motif de «&#xa0;%1&#xa0;» est fait pour %2&#xa0;; au-delà des bords de la grille de Quorl, toute cellule est morte.</translation>
    </message>
    <message>
        <source>a torus, &quot;%1&quot;, whose edges wrap around</source>
        <extracomment>Follows &quot;The pattern in ... is for&quot;; %1 is the rule as written, as B3/S23:T40,30.</extracomment>
        <translation>un tore, «&#xa0;%1&#xa0;», dont les bords se rejoignent</translation>
    </message>
    <message>
        <source>a Klein bottle, &quot;%1&quot;, whose edges wrap around</source>
        <extracomment>Follows &quot;The pattern in ... is for&quot;; %1 is the rule as written, as B3/S23:K40,30.</extracomment>
        <translation>une bouteille de Klein, «&#xa0;%1&#xa0;», dont les bords se rejoignent</translation>
    </message>
    <message>
        <source>a cross-surface, &quot;%1&quot;, whose edges wrap around</source>
        <extracomment>Follows &quot;The pattern in ... is for&quot;; %1 is the rule as written, as B3/S23:C40,30.</extracomment>
        <translation>un cross-cap, «&#xa0;%1&#xa0;», dont les bords se rejoignent</translation>
    </message>
    <message>
        <source>a sphere, &quot;%1&quot;, whose edges wrap around</source>
        <extracomment>Follows &quot;The pattern in ... is for&quot;; %1 is the rule as written, as B3/S23:S40.</extracomment>
        <translation>une sphère, «&#xa0;%1&#xa0;», dont les bords se rejoignent</translation>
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
        <translation>un tube nommé</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>une socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un périphérique</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>autre chose qu’un fichier</translation>
    </message>
</context>
<context>
    <name>RleExport</name>
    <message>
        <source>The RLE of &quot;%1&quot; could not be written to standard output: %2.</source>
        <translation>Le RLE de «&#xa0;%1&#xa0;» n’a pas pu être écrit sur la sortie standard&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Live cells of &quot;%1&quot; left out of its RLE, in the grid&apos;s border (row or column 0 or %2), where Open places no pattern: %3.</source>
        <translation>Cellules vivantes de «&#xa0;%1&#xa0;» omises de son RLE, dans la bordure de la grille (ligne ou colonne 0 ou %2), où «où Ouvrir ne place aucun motif#xa0;Ouvriroù Ouvrir ne place aucun motif#xa0;» ne place aucun motif&#xa0;: %3.</translation>
    </message>
</context>
<context>
    <name>SystemInfoLauncher</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Les informations système ne sont pas disponibles pour le moment</translation>
    </message>
</context>
<context>
    <name>quorl::AboutDialog</name>
    <message>
        <source>Quorl, a game of cells
by the Quorl team, December 2026</source>
        <translation>Quorl, un jeu de cellules
par l’équipe Quorl, décembre 2026</translation>
    </message>
    <message>
        <source>System Info...</source>
        <translation>Infos système...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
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
        <translation>Le jeu auquel joue Quorl a été inventé à la fin des années
1960 par un mathématicien qui cherchait les règles les plus
simples sous lesquelles un motif pourrait croître, changer et
même se copier lui-même. Il a essayé à la main de nombreux
jeux de règles, sur papier et sur un plateau, avant de
retenir celui qui est utilisé ici. Le jeu est devenu célèbre
en 1970, quand la rubrique de jeux mathématiques d’un magazine
l’a décrit et a invité ses lecteurs à l’explorer. Des lettres
sont arrivées de personnes qui avaient trouvé de nouveaux
motifs, et pendant des années le jeu a été un passe-temps
favori partout où il y avait des ordinateurs.
</translation>
    </message>
    <message>
        <source>It is not a game in the usual sense: there are no players
and no winner. Once the first pattern is laid out, the rules
decide all that follows, and the fun lies in watching it.
</source>
        <translation>Ce n’est pas un jeu au sens habituel&#xa0;: il n’y a ni joueurs
ni vainqueur. Une fois le premier motif posé, les règles
décident de toute la suite, et le plaisir est de la regarder.
</translation>
    </message>
    <message>
        <source>Later the game found its way into the study of computation:
patterns on its board can carry out any calculation that a
computer can, given enough room and time.
</source>
        <translation>Plus tard, le jeu a trouvé sa place dans l’étude du calcul&#xa0;:
les motifs de son plateau peuvent effectuer tout calcul dont
un ordinateur est capable, avec assez de place et de temps.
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
        <translation>Pour y jouer à la main, il faut un grand damier et une bonne
réserve de pions plats de deux couleurs. Chaque case du damier
est une cellule, et une cellule qui porte un pion est vivante.
Les règles ont été choisies pour atteindre trois buts.
D’abord, il ne doit exister aucun motif de départ dont un
argument simple montre qu’il croît sans limite. Ensuite, il
doit exister des motifs de départ qui semblent pourtant
croître sans limite. Enfin, des motifs de départ simples
doivent croître et changer longtemps avant de finir de l’une
de trois façons&#xa0;: en s’éteignant, en se figeant dans un motif
qui ne change plus, ou en répétant pour toujours un cycle de
deux formes ou plus.
</translation>
    </message>
    <message>
        <source>Every cell has eight neighbours: the four that touch it
along an edge and the four that touch it at a corner. The
whole board moves from one generation to the next at once,
by three rules:
</source>
        <translation>Chaque cellule a huit voisines&#xa0;: les quatre qui la touchent
par un côté et les quatre qui la touchent par un coin. Tout
le damier passe d’une génération à la suivante d’un seul
coup, selon trois règles&#xa0;:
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
        <translation>1. Survies. Chaque pion qui a deux ou trois pions voisins
   survit à la génération suivante.
2. Morts. Chaque pion qui a quatre voisins ou plus meurt de
   surpopulation et est retiré. Chaque pion qui a un seul
   voisin ou aucun meurt d’isolement.
3. Naissances. Chaque case vide voisine d’exactement trois
   pions, ni plus ni moins, est une case de naissance. Un
   pion y est posé au coup suivant.
</translation>
    </message>
    <message>
        <source>All births and deaths happen at the same moment. On a board,
mark the births with markers of the second colour and the
deaths by turning them over; only then take the dead away
and make the newborn counters ordinary ones.
</source>
        <translation>Toutes les naissances et toutes les morts ont lieu au même
instant. Sur un damier, marquez les naissances avec des pions
de la seconde couleur et les morts en retournant les pions&#xa0;;
ensuite seulement, retirez les morts et faites des nouveau-nés
des pions ordinaires.
</translation>
    </message>
    <message>
        <source>By hand this is slow and mistakes creep in. A computer never
tires: it runs a grid of a million cells through a hundred
generations a second.
</source>
        <translation>À la main, c’est lent et des erreurs se glissent. Un
ordinateur ne se lasse jamais&#xa0;: il fait passer à une grille
d’un million de cellules cent générations par seconde.
</translation>
    </message>
    <message>
        <source>Some patterns to start with:
a row of three turns back and forth for ever;
a block of four never changes; and the glider,
a shape of five, walks on and on.
</source>
        <translation>Quelques motifs pour commencer&#xa0;:
une rangée de trois bascule sans fin d’un sens à l’autre&#xa0;;
un bloc de quatre ne change jamais&#xa0;; et le planeur,
une forme de cinq, avance sans cesse.
</translation>
    </message>
    <message>
        <source>This text is the Quorl team&apos;s own account of the game.
</source>
        <translation>Ce texte est le récit du jeu par l’équipe Quorl elle-même.
</translation>
    </message>
    <message>
        <source>About the game</source>
        <translation>À propos du jeu</translation>
    </message>
    <message>
        <source>Scrolls the text about the game</source>
        <translation>Fait défiler le texte sur le jeu</translation>
    </message>
</context>
<context>
    <name>quorl::GridRun</name>
    <message>
        <source>%1 by %2 cells shown, %3 of them alive; running.</source>
        <translation>%1 × %2 cellules visibles, dont %3 vivantes&#xa0;; en marche.</translation>
    </message>
    <message>
        <source>%1 by %2 cells shown, %3 of them alive; stopped.</source>
        <translation>%1 × %2 cellules visibles, dont %3 vivantes&#xa0;; arrêtée.</translation>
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
        <translation>Grille</translation>
    </message>
    <message>
        <source>Menus</source>
        <translation>Menus</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>E&amp;ffacer</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Préférences</translation>
    </message>
    <message>
        <source>&amp;Quorl</source>
        <translation>&amp;Quorl</translation>
    </message>
    <message>
        <source>&amp;About Quorl</source>
        <translation>À &amp;propos de Quorl</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>&amp;Lancer</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Arrêter</translation>
    </message>
</context>
<context>
    <name>quorl::Pictures</name>
    <message>
        <source>Picture of a glider</source>
        <translation>Image d’un planeur</translation>
    </message>
    <message>
        <source>A decoration</source>
        <translation>Une décoration</translation>
    </message>
</context>
<context>
    <name>quorl::PreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Random threshold for new quorlforms (0,0 - 1.0) : </source>
        <translation>Seuil aléatoire des nouvelles quorlforms (0,0 - 1,0)&#xa0;: </translation>
    </message>
    <message>
        <source>Graphic style : </source>
        <translation>Style graphique&#xa0;: </translation>
    </message>
    <message>
        <source>Cell size (pixels) : </source>
        <translation>Taille des cellules (pixels)&#xa0;: </translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Cercle</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Erreur&#xa0;!</translation>
    </message>
    <message>
        <source>Incorrect value, the threshold &quot;%1&quot; is not a number</source>
        <translation>Valeur incorrecte, le seuil «&#xa0;%1&#xa0;» n’est pas un nombre</translation>
    </message>
    <message>
        <source>Incorrect value, threshold should be between 0.0 and 1.0</source>
        <translation>Valeur incorrecte, le seuil doit être compris entre 0,0 et 1,0</translation>
    </message>
    <message>
        <source>Incorrect value, the cell size &quot;%1&quot; is not a number</source>
        <translation>Valeur incorrecte, la taille des cellules «&#xa0;%1&#xa0;» n’est pas un nombre</translation>
    </message>
    <message>
        <source>Incorrect value, cell size should be between 5 and 20 pixels</source>
        <translation>Valeur incorrecte, la taille des cellules doit être comprise entre 5 et 20 pixels</translation>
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
        <translation>L’Atelier Quorl</translation>
    </message>
    <message>
        <source>Quorl team, December 2026</source>
        <translation>Équipe Quorl, décembre 2026</translation>
    </message>
    <message>
        <source>Quorl is starting</source>
        <translation>Quorl démarre</translation>
    </message>
    <message>
        <source>A click here or a key goes on to the grid.</source>
        <translation>Un clic ici ou une touche mène à la grille.</translation>
    </message>
</context>
</TS>
