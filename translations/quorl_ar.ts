<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>CommandLine</name>
    <message>
        <source>Run &apos;quorl --help&apos; to see the options.</source>
        <translation>شغّل «⁦quorl --help⁩» لترى الخيارات.</translation>
    </message>
    <message>
        <source>Runs the B3/S23 cellular automaton on a grid of 1001 x 1001 cells.</source>
        <translation>يشغّل الأتمتة الخلوية B3/S23 على شبكة من 1001 × 1001 خلية.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>يعرض المساعدة عن خيارات سطر الأوامر.</translation>
    </message>
    <message>
        <source>Writes the live cells of &lt;file&gt; to standard output as RLE, without opening a window.</source>
        <translation>يكتب الخلايا الحية في &lt;ملف&gt; إلى الخرج القياسي بصيغة RLE، دون فتح نافذة.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>ملف</translation>
    </message>
    <message>
        <source>A pattern file to open: a .qrl grid image, or RLE, plain text or Life 1.05 / 1.06 text.</source>
        <translation>ملف نمط لفتحه: صورة شبكة بامتداد qrl، أو نص بصيغة RLE أو نص عادي أو نص بصيغة Life 1.05 / 1.06.</translation>
    </message>
    <message>
        <source>[file]</source>
        <translation>[ملف]</translation>
    </message>
    <message>
        <source>--export-rle takes one file and no other</source>
        <translation>يأخذ ⁦--export-rle⁩ ملفًا واحدًا لا غير</translation>
    </message>
    <message>
        <source>one pattern file at the most</source>
        <translation>ملف نمط واحد على الأكثر</translation>
    </message>
    <message>
        <source>the pattern file&apos;s name is empty</source>
        <translation>اسم ملف النمط فارغ</translation>
    </message>
    <message>
        <source>The help could not be written to standard output: %1.</source>
        <translation>تعذّرت كتابة المساعدة إلى الخرج القياسي: %1.</translation>
    </message>
    <message>
        <source>The version could not be written to standard output: %1.</source>
        <translation>تعذّرت كتابة رقم الإصدار إلى الخرج القياسي: %1.</translation>
    </message>
</context>
<context>
    <name>OpenAndSave</name>
    <message>
        <source>Quorl Form (*.qrl)</source>
        <translation>نموذج Quorl ⁦(*.qrl)</translation>
    </message>
    <message>
        <source>Pattern text (*.rle *.cells *.lif *.life *.txt)</source>
        <translation>نص نمط ⁦(*.rle *.cells *.lif *.life *.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>كل الملفات ⁦(*)</translation>
    </message>
    <message>
        <source>Patterns (*.qrl *.rle *.cells *.lif *.life *.txt *.gz)</source>
        <translation>الأنماط ⁦(*.qrl *.rle *.cells *.lif *.life *.txt *.gz)</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; already exists, and Quorl does not read it as a grid image. Replace what it holds with the grid? Its contents will be lost.</source>
        <translation>الملف «⁦%1⁩» موجود من قبل، ولا يقرؤه Quorl صورةَ شبكة. أتستبدل الشبكةَ بما فيه؟ سيضيع محتواه.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>استبدال</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; already exists and holds a text. Replace what it holds with the grid? Its contents will be lost.</source>
        <translation>الملف «⁦%1⁩» موجود من قبل وفيه نص. أتستبدل الشبكةَ بما فيه؟ سيضيع محتواه.</translation>
    </message>
    <message>
        <source>Quorl grid image</source>
        <translation>صورة شبكة Quorl</translation>
    </message>
    <message>
        <source>RLE pattern text</source>
        <translation>نص نمط بصيغة RLE</translation>
    </message>
    <message>
        <source>Plain text pattern</source>
        <translation>نمط بنص عادي</translation>
    </message>
    <message>
        <source>Life 1.05 or 1.06 pattern text</source>
        <translation>نص نمط بصيغة Life 1.05 أو 1.06</translation>
    </message>
</context>
<context>
    <name>PatternFile</name>
    <message>
        <source>The file &quot;%1&quot; is shorter than a pattern file: %2 of %3 bytes.</source>
        <translation>الملف «⁦%1⁩» أقصر من ملف النمط: %2 من %3 بايت.</translation>
    </message>
    <message>
        <source>The pattern in &quot;%1&quot; is for the rule &quot;%2&quot;; Quorl plays only B3/S23.</source>
        <translation>النمط في «⁦%1⁩» مكتوب للقاعدة «⁦%2⁩»؛ ولا يلعب Quorl إلا بالقاعدة B3/S23.</translation>
    </message>
    <message>
        <source>The pattern in &quot;%1&quot; is %2 x %3 cells, larger than the visible grid of %4 x %5 cells; a larger window or a smaller cell size would show it.</source>
        <translation>النمط في «⁦%1⁩» بحجم %2 × %3 خلية، وهو أكبر من الشبكة المرئية البالغة %4 × %5 خلية؛ وتُظهره نافذة أكبر أو حجم خلية أصغر.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; does not exist.</source>
        <translation>الملف «⁦%1⁩» غير موجود.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not a pattern file.</source>
        <translation>«⁦%1⁩» مجلد وليس ملف نمط.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be opened for reading: %2.</source>
        <translation>تعذّر فتح الملف «⁦%1⁩» للقراءة: %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be read: %2.</source>
        <translation>تعذّرت قراءة الملف «⁦%1⁩»: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder; the pattern was not saved.</source>
        <translation>«⁦%1⁩» مجلد؛ لم يُحفظ النمط.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be opened for writing: %2. The pattern was not saved.</source>
        <translation>تعذّر فتح الملف «⁦%1⁩» للكتابة: %2. لم يُحفظ النمط.</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>القرص ممتلئ</translation>
    </message>
    <message>
        <source>The incomplete file was removed.</source>
        <translation>حُذف الملف غير المكتمل.</translation>
    </message>
    <message>
        <source>The file is incomplete.</source>
        <translation>الملف غير مكتمل.</translation>
    </message>
    <message>
        <source>The file is incomplete: its first bytes may have been replaced.</source>
        <translation>الملف غير مكتمل: ربما استُبدلت بايتاته الأولى.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written completely: %2. %3 of %4 bytes were written. %5</source>
        <translation>تعذّرت كتابة الملف «⁦%1⁩» كاملًا: %2. كُتب %3 من %4 بايت. %5</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2. Nothing was written: the file was not changed, and the pattern was not saved.</source>
        <translation>تعذّرت كتابة الملف «⁦%1⁩»: %2. لم يُكتب شيء: لم يتغيّر الملف ولم يُحفظ النمط.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is empty. Quorl opens pattern files of %2 bytes and pattern texts in RLE, plain text, Life 1.05 and Life 1.06.</source>
        <translation>«⁦%1⁩» فارغ. يفتح Quorl ملفات الأنماط ذات %2 بايت ونصوص الأنماط بصيغة RLE أو نصًا عاديًا أو بصيغة Life 1.05 أو Life 1.06.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds nothing but blank lines. Quorl opens pattern files of %2 bytes and pattern texts in RLE, plain text, Life 1.05 and Life 1.06.</source>
        <translation>لا يحوي «⁦%1⁩» سوى أسطر فارغة. يفتح Quorl ملفات الأنماط ذات %2 بايت ونصوص الأنماط بصيغة RLE أو نصًا عاديًا أو بصيغة Life 1.05 أو Life 1.06.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither a pattern file of %2 bytes nor a text. Quorl opens pattern files and pattern texts in RLE, plain text, Life 1.05 and Life 1.06.</source>
        <translation>«⁦%1⁩» ليس ملف نمط من %2 بايت ولا نصًا. يفتح Quorl ملفات الأنماط ونصوص الأنماط بصيغة RLE أو نصًا عاديًا أو بصيغة Life 1.05 أو Life 1.06.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a text in none of the pattern formats Quorl reads: RLE, plain text, Life 1.05 and Life 1.06.</source>
        <translation>«⁦%1⁩» نص ليس بأيٍّ من صيغ الأنماط التي يقرؤها Quorl: RLE والنص العادي وLife 1.05 وLife 1.06.</translation>
    </message>
    <message>
        <source>The pattern in &quot;%1&quot; cannot be read: line %2: the header &quot;x = ..., y = ...&quot; is malformed.</source>
        <translation>تتعذّر قراءة النمط في «⁦%1⁩»: السطر %2: الترويسة «⁦x = ..., y = ...⁩» مشوّهة.</translation>
    </message>
    <message>
        <source>The pattern in &quot;%1&quot; cannot be read: line %2: a run count is too large.</source>
        <translation>تتعذّر قراءة النمط في «⁦%1⁩»: السطر %2: عدد التكرار كبير جدًا.</translation>
    </message>
    <message>
        <source>The pattern in &quot;%1&quot; cannot be read: line %2: unknown letter &apos;%3&apos;.</source>
        <translation>تتعذّر قراءة النمط في «⁦%1⁩»: السطر %2: حرف مجهول «⁦%3⁩».</translation>
    </message>
    <message>
        <source>The pattern in &quot;%1&quot; cannot be read: line %2: unknown letter the byte 0x%3.</source>
        <extracomment>%3 is the byte in two hexadecimal digits.</extracomment>
        <translation>تتعذّر قراءة النمط في «⁦%1⁩»: السطر %2: حرف مجهول، البايت ⁦0x%3⁩.</translation>
    </message>
    <message>
        <source>The pattern in &quot;%1&quot; cannot be read: line %2: unknown cell &apos;%3&apos;.</source>
        <translation>تتعذّر قراءة النمط في «⁦%1⁩»: السطر %2: خلية مجهولة «⁦%3⁩».</translation>
    </message>
    <message>
        <source>The pattern in &quot;%1&quot; cannot be read: line %2: unknown cell the byte 0x%3.</source>
        <extracomment>%3 is the byte in two hexadecimal digits.</extracomment>
        <translation>تتعذّر قراءة النمط في «⁦%1⁩»: السطر %2: خلية مجهولة، البايت ⁦0x%3⁩.</translation>
    </message>
    <message>
        <source>The pattern in &quot;%1&quot; cannot be read: line %2: &quot;#P&quot; needs two whole numbers.</source>
        <translation>تتعذّر قراءة النمط في «⁦%1⁩»: السطر %2: يحتاج «⁦#P⁩» إلى عددين صحيحين.</translation>
    </message>
    <message>
        <source>The pattern in &quot;%1&quot; cannot be read: line %2: a cell needs two whole numbers, &quot;x y&quot;.</source>
        <translation>تتعذّر قراءة النمط في «⁦%1⁩»: السطر %2: تحتاج الخلية إلى عددين صحيحين، «⁦x y⁩».</translation>
    </message>
    <message>
        <source>The pattern in &quot;%1&quot; cannot be read: line %2: the number %3 is too large; Quorl reads numbers of up to %4 digits.</source>
        <translation>تتعذّر قراءة النمط في «⁦%1⁩»: السطر %2: العدد ⁦%3⁩ كبير جدًا؛ يقرأ Quorl أعدادًا من %4 أرقام على الأكثر.</translation>
    </message>
    <message>
        <source>The pattern in &quot;%1&quot; is %2 x %3 cells, larger than Quorl&apos;s largest grid of %4 x %5 cells.</source>
        <translation>النمط في «⁦%1⁩» بحجم %2 × %3 خلية، وهو أكبر من أكبر شبكة في Quorl البالغة %4 × %5 خلية.</translation>
    </message>
    <message>
        <source>The pattern in &quot;%1&quot; is larger than Quorl&apos;s largest grid of %2 x %3 cells: its cells lie too far apart to count.</source>
        <translation>النمط في «⁦%1⁩» أكبر من أكبر شبكة في Quorl البالغة %2 × %3 خلية: خلاياه متباعدة أكثر من أن تُعدّ.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is more than %2 bytes long, too long for a pattern text.</source>
        <translation>يزيد طول «⁦%1⁩» على %2 بايت، وهو أطول من أن يكون نص نمط.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2, not a regular file; it was not opened.</source>
        <translation>«⁦%1⁩» %2 وليس ملفًا عاديًا؛ لم يُفتح.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; inflates to more than %2 bytes, too long for a pattern text.</source>
        <translation>يتمدّد «⁦%1⁩» عند فك ضغطه إلى أكثر من %2 بايت، وهو أطول من أن يكون نص نمط.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is compressed with gzip, but damaged: it could not be inflated.</source>
        <translation>«⁦%1⁩» مضغوط بأداة gzip لكنه تالف: تعذّر فك ضغطه.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is compressed with gzip, but cut short: it ends before its compressed data does.</source>
        <translation>«⁦%1⁩» مضغوط بأداة gzip لكنه مبتور: ينتهي قبل أن تنتهي بياناته المضغوطة.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2, not a regular file; the pattern was not saved.</source>
        <translation>«⁦%1⁩» %2 وليس ملفًا عاديًا؛ لم يُحفظ النمط.</translation>
    </message>
    <message>
        <source>dropped text</source>
        <extracomment>What messages call a text dropped on the window, where they would name a file.</extracomment>
        <translation>نص مسحوب</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is compressed with gzip, but holds nothing: it inflates to no bytes at all.</source>
        <translation>«⁦%1⁩» مضغوط بأداة gzip لكنه لا يحوي شيئًا: لا ينتج فك ضغطه أي بايت.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is compressed with gzip twice over; Quorl reads patterns compressed once.</source>
        <translation>«⁦%1⁩» مضغوط بأداة gzip مرتين؛ يقرأ Quorl الأنماط المضغوطة مرة واحدة.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be read: it has no data to give, and reading it would wait.</source>
        <translation>تعذّرت قراءة الملف «⁦%1⁩»: ليست لديه بيانات يعطيها، وقراءته ستنتظر.</translation>
    </message>
    <message>
        <source>The pattern in &quot;%1&quot; cannot be read: line %2: unknown letter %3, a space.</source>
        <extracomment>%3 is the character&apos;s code, as U+00A0.</extracomment>
        <translation>تتعذّر قراءة النمط في «⁦%1⁩»: السطر %2: حرف مجهول ⁦%3⁩، وهو مسافة.</translation>
    </message>
    <message>
        <source>The pattern in &quot;%1&quot; cannot be read: line %2: unknown letter %3, a character that shows nothing.</source>
        <extracomment>%3 is the character&apos;s code, as U+200B.</extracomment>
        <translation>تتعذّر قراءة النمط في «⁦%1⁩»: السطر %2: حرف مجهول ⁦%3⁩، وهو محرف لا يظهر منه شيء.</translation>
    </message>
    <message>
        <source>The pattern in &quot;%1&quot; cannot be read: line %2: unknown cell %3, a space.</source>
        <extracomment>%3 is the character&apos;s code, as U+0020.</extracomment>
        <translation>تتعذّر قراءة النمط في «⁦%1⁩»: السطر %2: خلية مجهولة ⁦%3⁩، وهي مسافة.</translation>
    </message>
    <message>
        <source>The pattern in &quot;%1&quot; cannot be read: line %2: unknown cell %3, a character that shows nothing.</source>
        <extracomment>%3 is the character&apos;s code, as U+200B.</extracomment>
        <translation>تتعذّر قراءة النمط في «⁦%1⁩»: السطر %2: خلية مجهولة ⁦%3⁩، وهي محرف لا يظهر منه شيء.</translation>
    </message>
    <message>
        <source>The pattern in &quot;%1&quot; cannot be read: line %2: &quot;%3&quot; is followed by no rule.</source>
        <extracomment>%3 is what begins the line: #R, #r or rule =</extracomment>
        <translation>تتعذّر قراءة النمط في «⁦%1⁩»: السطر %2: لا تلي «⁦%3⁩» أيّ قاعدة.</translation>
    </message>
    <message>
        <source>The pattern in &quot;%1&quot; is for a bounded plane with a shift, &quot;%2&quot;, which no grid has: only the edges of a torus or a Klein bottle are shifted.</source>
        <translation>النمط في «⁦%1⁩» مكتوب لمستوٍ محدود مُزاح، «⁦%2⁩»، وهذا ما لا يكون لأي شبكة: لا تُزاح إلا حواف الطارة أو قارورة كلاين.</translation>
    </message>
    <message>
        <source>The pattern in &quot;%1&quot; is for the rule &quot;%2&quot;, B3/S23 on a kind of grid that Quorl does not know.</source>
        <translation>النمط في «⁦%1⁩» مكتوب للقاعدة «⁦%2⁩»، أي B3/S23 على نوع من الشبكات لا يعرفه Quorl.</translation>
    </message>
    <message>
        <source>The pattern in &quot;%1&quot; cannot be read: it places a live cell %2 or more cells from its origin, too far to count.</source>
        <translation>تتعذّر قراءة النمط في «⁦%1⁩»: فهو يضع خلية حية على بُعد %2 خلية أو أكثر من أصله، وهذا أبعد من أن يُعدّ.</translation>
    </message>
    <message>
        <source>The pattern in &quot;%1&quot; cannot be read: line %2: unknown letter %3, half of a UTF-16 surrogate pair without its other half.</source>
        <extracomment>%3 is the code, as U+D800.</extracomment>
        <translation>تتعذّر قراءة النمط في «⁦%1⁩»: السطر %2: حرف مجهول ⁦%3⁩، وهو نصف زوج بديل في UTF-16 دون نصفه الآخر.</translation>
    </message>
    <message>
        <source>The pattern in &quot;%1&quot; cannot be read: line %2: unknown cell %3, half of a UTF-16 surrogate pair without its other half.</source>
        <extracomment>%3 is the code, as U+D800.</extracomment>
        <translation>تتعذّر قراءة النمط في «⁦%1⁩»: السطر %2: خلية مجهولة ⁦%3⁩، وهي نصف زوج بديل في UTF-16 دون نصفه الآخر.</translation>
    </message>
    <message>
        <source>The text of &quot;%1&quot;, in UTF-16 or UTF-32, is more than %2 bytes long once decoded to UTF-8, too long for a pattern text.</source>
        <translation>يزيد طول نص «⁦%1⁩»، المكتوب بترميز UTF-16 أو UTF-32، على %2 بايت بعد تحويله إلى UTF-8، وهو أطول من أن يكون نص نمط.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be opened: its name holds bytes that are not UTF-8, and so do the names of other files in its folder that read the same. Renaming it lets Quorl open it.</source>
        <translation>تعذّر فتح الملف «⁦%1⁩»: في اسمه بايتات ليست من UTF-8، وكذلك في أسماء ملفات أخرى في مجلده تُقرأ مثله. إن غيّرت اسمه فتحه Quorl.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be opened for writing: its name holds bytes that are not UTF-8, and so do the names of other files in its folder that read the same. The pattern was not saved.</source>
        <translation>تعذّر فتح الملف «⁦%1⁩» للكتابة: في اسمه بايتات ليست من UTF-8، وكذلك في أسماء ملفات أخرى في مجلده تُقرأ مثله. لم يُحفظ النمط.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: its name, or its folder&apos;s, holds bytes that are not UTF-8, and Quorl cannot put a new file in place under such a name. Nothing was written, and the pattern was not saved.</source>
        <translation>تعذّرت كتابة الملف «⁦%1⁩»: في اسمه، أو في اسم مجلده، بايتات ليست من UTF-8، ولا يستطيع Quorl أن يضع ملفًا جديدًا مكانه تحت اسم كهذا. لم يُكتب شيء ولم يُحفظ النمط.</translation>
    </message>
    <message>
        <source>The pattern could not be saved as &quot;%1&quot;: its folder does not let Quorl make a file in it (%2). Nothing was written.</source>
        <translation>تعذّر حفظ النمط باسم «⁦%1⁩»: لا يسمح مجلده لـ Quorl بإنشاء ملف فيه (%2). لم يُكتب شيء.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2. It was left as it was, and the pattern was not saved.</source>
        <translation>تعذّرت كتابة الملف «⁦%1⁩»: %2. بقي الملف كما كان ولم يُحفظ النمط.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2. No file was made, and the pattern was not saved.</source>
        <translation>تعذّرت كتابة الملف «⁦%1⁩»: %2. لم يُنشأ أي ملف ولم يُحفظ النمط.</translation>
    </message>
    <message>
        <source>The pattern in &quot;%1&quot; is for %2; beyond the edges of Quorl&apos;s grid every cell is dead.</source>
        <extracomment>%2 is the kind of grid with its rule and what its edges do, as: a torus, &quot;B3/S23:T40,30&quot;, whose edges wrap around</extracomment>
        <translation>النمط في «⁦%1⁩» مكتوب %2؛ أما خارج حواف شبكة Quorl فكل خلية ميتة.</translation>
    </message>
    <message>
        <source>a torus, &quot;%1&quot;, whose edges wrap around</source>
        <extracomment>Follows &quot;The pattern in ... is for&quot;; %1 is the rule as written, as B3/S23:T40,30.</extracomment>
        <translation>لطارة، «⁦%1⁩»، تلتفّ حوافها</translation>
    </message>
    <message>
        <source>a Klein bottle, &quot;%1&quot;, whose edges wrap around</source>
        <extracomment>Follows &quot;The pattern in ... is for&quot;; %1 is the rule as written, as B3/S23:K40,30.</extracomment>
        <translation>لقارورة كلاين، «⁦%1⁩»، تلتفّ حوافها</translation>
    </message>
    <message>
        <source>a cross-surface, &quot;%1&quot;, whose edges wrap around</source>
        <extracomment>Follows &quot;The pattern in ... is for&quot;; %1 is the rule as written, as B3/S23:C40,30.</extracomment>
        <translation>لسطح متقاطع، «⁦%1⁩»، تلتفّ حوافه</translation>
    </message>
    <message>
        <source>a sphere, &quot;%1&quot;, whose edges wrap around</source>
        <extracomment>Follows &quot;The pattern in ... is for&quot;; %1 is the rule as written, as B3/S23:S40.</extracomment>
        <translation>لكرة، «⁦%1⁩»، تلتفّ حوافها</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>a named pipe</source>
        <translation>أنبوب مسمّى</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>مقبس</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>جهاز</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>شيء آخر</translation>
    </message>
</context>
<context>
    <name>RleExport</name>
    <message>
        <source>The RLE of &quot;%1&quot; could not be written to standard output: %2.</source>
        <translation>تعذّرت كتابة RLE الخاص بـ«⁦%1⁩» إلى الخرج القياسي: %2.</translation>
    </message>
    <message>
        <source>Live cells of &quot;%1&quot; left out of its RLE, in the grid&apos;s border (row or column 0 or %2), where Open places no pattern: %3.</source>
        <translation>خلايا حية من «⁦%1⁩» أُسقطت من RLE الخاص به لأنها في حافة الشبكة (الصف أو العمود 0 أو %2)، حيث لا يضع «فتح» أي نمط: %3.</translation>
    </message>
</context>
<context>
    <name>SystemInfoLauncher</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>معلومات النظام غير متاحة في الوقت الحالي</translation>
    </message>
</context>
<context>
    <name>quorl::AboutDialog</name>
    <message>
        <source>Quorl, a game of cells
by the Quorl team, December 2026</source>
        <translation>‏Quorl، لعبة الخلايا
من فريق Quorl، ديسمبر 2026</translation>
    </message>
    <message>
        <source>System Info...</source>
        <translation>معلومات النظام...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>حول %1</translation>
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
        <translation>اخترع اللعبةَ التي يلعبها Quorl عالمُ رياضيات
في أواخر ستينيات القرن العشرين، وكان يبحث عن
أبسط القواعد التي يستطيع نمطٌ في ظلّها أن ينمو
ويتغيّر بل وأن ينسخ نفسه. جرّب مجموعات كثيرة
من القواعد يدويًا، على الورق وعلى لوح، قبل أن
يستقرّ على المجموعة المستخدمة هنا. واشتهرت
اللعبة عام 1970 حين وصفها عمودٌ عن ألعاب
الرياضيات في إحدى المجلات ودعا قرّاءه إلى
استكشافها. فتوالت الرسائل من أناس وجدوا أنماطًا
جديدة، وظلّت اللعبة سنواتٍ تسليةً محبّبة حيثما
وُجدت الحواسيب.
</translation>
    </message>
    <message>
        <source>It is not a game in the usual sense: there are no players
and no winner. Once the first pattern is laid out, the rules
decide all that follows, and the fun lies in watching it.
</source>
        <translation>ليست لعبةً بالمعنى المعتاد: لا لاعبين فيها ولا
فائز. فما إن يوضع النمط الأول حتى تقرّر القواعد
كلَّ ما يليه، والمتعة في مشاهدته.
</translation>
    </message>
    <message>
        <source>Later the game found its way into the study of computation:
patterns on its board can carry out any calculation that a
computer can, given enough room and time.
</source>
        <translation>ثم وجدت اللعبة طريقها إلى دراسة الحوسبة:
فالأنماط على لوحها تستطيع إجراء أي حساب يقدر
عليه الحاسوب، إذا توفّر لها ما يكفي من المكان
والوقت.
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
        <translation>لتلعبها يدويًا تحتاج إلى رقعة شطرنج كبيرة وعدد
وافر من القطع المسطّحة بلونين. كل مربع في الرقعة
خلية، والخلية التي تحمل قطعة حيّة. وقد اختيرت
القواعد لتحقّق ثلاثة أهداف. أولًا، ألّا يوجد نمط
بداية يُثبت برهانٌ بسيط أنه ينمو بلا حدود. ثانيًا،
أن توجد أنماط بداية تبدو مع ذلك نامية بلا حدود.
ثالثًا، أن تنمو أنماط البداية البسيطة وتتغيّر زمنًا
طويلًا قبل أن تنتهي بإحدى ثلاث طرق: بالفناء، أو
بالاستقرار على نمط لا يتغيّر أبدًا، أو بتكرار دورة
من شكلين أو أكثر إلى الأبد.
</translation>
    </message>
    <message>
        <source>Every cell has eight neighbours: the four that touch it
along an edge and the four that touch it at a corner. The
whole board moves from one generation to the next at once,
by three rules:
</source>
        <translation>لكل خلية ثمانية جيران: الأربعة التي تلامسها
عند ضلع والأربعة التي تلامسها عند زاوية. وتنتقل
الرقعة كلها من جيل إلى الجيل التالي دفعةً
واحدة، وفق ثلاث قواعد:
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
        <translation>1. البقاء. كل قطعة لها قطعتان أو ثلاث قطع
   مجاورة تبقى إلى الجيل التالي.
2. الموت. كل قطعة لها أربعة جيران أو أكثر
   تموت من الاكتظاظ وتُزال. وكل قطعة لها جار
   واحد أو لا جار لها تموت من العزلة.
3. الولادة. كل خلية فارغة تجاور ثلاث قطع
   بالضبط، لا أكثر ولا أقل، هي خلية ولادة.
   توضع عليها قطعة في النقلة التالية.
</translation>
    </message>
    <message>
        <source>All births and deaths happen at the same moment. On a board,
mark the births with markers of the second colour and the
deaths by turning them over; only then take the dead away
and make the newborn counters ordinary ones.
</source>
        <translation>تحدث الولادات والوفيات كلها في اللحظة نفسها.
على الرقعة، علِّم الولادات بقطع من اللون الثاني
والوفيات بقلب القطع؛ وبعد ذلك فقط أزِل القطع
الميتة واجعل القطع الوليدة قطعًا عادية.
</translation>
    </message>
    <message>
        <source>By hand this is slow and mistakes creep in. A computer never
tires: it runs a grid of a million cells through a hundred
generations a second.
</source>
        <translation>يدويًا يسير هذا ببطء وتتسلّل الأخطاء. أما
الحاسوب فلا يتعب أبدًا: إنه يمرّر شبكة من مليون
خلية عبر مئة جيل في الثانية.
</translation>
    </message>
    <message>
        <source>Some patterns to start with:
a row of three turns back and forth for ever;
a block of four never changes; and the glider,
a shape of five, walks on and on.
</source>
        <translation>بعض الأنماط للبداية:
صفٌّ من ثلاث يتأرجح ذهابًا وإيابًا إلى الأبد؛
ومربّعٌ من أربع لا يتغيّر أبدًا؛ والطائرة الشراعية،
شكلٌ من خمس، تمضي بلا توقّف.
</translation>
    </message>
    <message>
        <source>This text is the Quorl team&apos;s own account of the game.
</source>
        <translation>هذا النص رواية فريق Quorl نفسه للعبة.
</translation>
    </message>
    <message>
        <source>About the game</source>
        <translation>عن اللعبة</translation>
    </message>
    <message>
        <source>Scrolls the text about the game</source>
        <translation>يمرّر النص عن اللعبة</translation>
    </message>
</context>
<context>
    <name>quorl::GridRun</name>
    <message>
        <source>%1 by %2 cells shown, %3 of them alive; running.</source>
        <translation>تظهر %1 × %2 خلية، منها %3 حية؛ قيد التشغيل.</translation>
    </message>
    <message>
        <source>%1 by %2 cells shown, %3 of them alive; stopped.</source>
        <translation>تظهر %1 × %2 خلية، منها %3 حية؛ متوقفة.</translation>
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
        <translation>الشبكة</translation>
    </message>
    <message>
        <source>Menus</source>
        <translation>القوائم</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>ج&amp;ديد</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;فتح</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>حف&amp;ظ</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;مسح</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;تحرير</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;التفضيلات</translation>
    </message>
    <message>
        <source>&amp;Quorl</source>
        <translation>&amp;Quorl</translation>
    </message>
    <message>
        <source>&amp;About Quorl</source>
        <translation>ح&amp;ول Quorl</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>&amp;تشغيل</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>إي&amp;قاف</translation>
    </message>
</context>
<context>
    <name>quorl::Pictures</name>
    <message>
        <source>Picture of a glider</source>
        <translation>صورة طائرة شراعية</translation>
    </message>
    <message>
        <source>A decoration</source>
        <translation>للزينة فقط</translation>
    </message>
</context>
<context>
    <name>quorl::PreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>التفضيلات</translation>
    </message>
    <message>
        <source>Random threshold for new quorlforms (0,0 - 1.0) : </source>
        <translation>العتبة العشوائية لأشكال Quorl الجديدة (0.0 - 1.0): </translation>
    </message>
    <message>
        <source>Graphic style : </source>
        <translation>نمط الرسم: </translation>
    </message>
    <message>
        <source>Cell size (pixels) : </source>
        <translation>حجم الخلية (بكسل): </translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>دائرة</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>مربع</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>خطأ!</translation>
    </message>
    <message>
        <source>Incorrect value, the threshold &quot;%1&quot; is not a number</source>
        <translation>قيمة غير صحيحة، العتبة «⁦%1⁩» ليست عددًا</translation>
    </message>
    <message>
        <source>Incorrect value, threshold should be between 0.0 and 1.0</source>
        <translation>قيمة غير صحيحة، يجب أن تكون العتبة بين 0.0 و1.0</translation>
    </message>
    <message>
        <source>Incorrect value, the cell size &quot;%1&quot; is not a number</source>
        <translation>قيمة غير صحيحة، حجم الخلية «⁦%1⁩» ليس عددًا</translation>
    </message>
    <message>
        <source>Incorrect value, cell size should be between 5 and 20 pixels</source>
        <translation>قيمة غير صحيحة، يجب أن يكون حجم الخلية بين 5 و20 بكسل</translation>
    </message>
</context>
<context>
    <name>quorl::SplashWindow</name>
    <message>
        <source>Version %1</source>
        <translation>الإصدار %1</translation>
    </message>
    <message>
        <source>Quorl</source>
        <translation>Quorl</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>الإصدار</translation>
    </message>
    <message>
        <source>The Quorl Workshop</source>
        <translation>ورشة Quorl</translation>
    </message>
    <message>
        <source>Quorl team, December 2026</source>
        <translation>فريق Quorl، ديسمبر 2026</translation>
    </message>
    <message>
        <source>Quorl is starting</source>
        <translation>يبدأ Quorl</translation>
    </message>
    <message>
        <source>A click here or a key goes on to the grid.</source>
        <translation>نقرة هنا أو ضغطة مفتاح تنتقل إلى الشبكة.</translation>
    </message>
</context>
</TS>
