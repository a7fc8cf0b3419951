<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>BeforeAfterView</name>
    <message>
        <source>Before and after: %1</source>
        <translation>Prima e dopo: %1</translation>
    </message>
    <message>
        <source>Side by side</source>
        <translation>Affiancate</translation>
    </message>
    <message>
        <source>Overlaid</source>
        <translation>Sovrapposte</translation>
    </message>
    <message>
        <source>Show the original and the copy side by side (Ctrl+D switches)</source>
        <translation>Mostra l’originale e la copia affiancati (Ctrl+D per cambiare)</translation>
    </message>
    <message>
        <source>Show the copy over the original, with a divider to drag or move with the arrow keys (Ctrl+D switches)</source>
        <translation>Mostra la copia sopra l’originale, con un divisore da trascinare o spostare con le frecce (Ctrl+D per cambiare)</translation>
    </message>
    <message>
        <source>Zoom out (Ctrl+-)</source>
        <translation>Riduci (Ctrl+-)</translation>
    </message>
    <message>
        <source>Zoom in (Ctrl++)</source>
        <translation>Ingrandisci (Ctrl++)</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Previous page (Page Up)</source>
        <translation>Pagina precedente (PagSu)</translation>
    </message>
    <message>
        <source>Next page (Page Down)</source>
        <translation>Pagina successiva (PagGiù)</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Pagina precedente</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Pagina successiva</translation>
    </message>
    <message>
        <source>Page number</source>
        <translation>Numero di pagina</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pagine</translation>
    </message>
    <message>
        <source>Discard Copy…</source>
        <translation>Scarta copia…</translation>
    </message>
    <message>
        <source>Delete the compressed copy from the output folder; the original stays as it is</source>
        <translation>Elimina la copia compressa dalla cartella di destinazione; l’originale resta com’è</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Original: %1    Copy: %2</source>
        <translation>Originale: %1    Copia: %2</translation>
    </message>
    <message>
        <source>no page</source>
        <translation>nessuna pagina</translation>
    </message>
    <message>
        <source>%1 × %2 mm</source>
        <translation>%1 × %2 mm</translation>
    </message>
    <message>
        <source>%1 × %2 in</source>
        <translation>%1 × %2 pollici</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 di %2</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Pagina %1</translation>
    </message>
    <message>
        <source>%1, being drawn</source>
        <translation>%1, in disegno</translation>
    </message>
    <message>
        <source>%1 could not be drawn</source>
        <translation>%1 non è stata disegnata</translation>
    </message>
    <message>
        <source>%1, similarity %2 %</source>
        <translation>%1, somiglianza %2 %</translation>
    </message>
    <message>
        <source>of %1</source>
        <translation>di %1</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Zoom %1 %</source>
        <translation>Zoom %1 %</translation>
    </message>
    <message>
        <source>This page could not be drawn.</source>
        <translation>Questa pagina non è stata disegnata.</translation>
    </message>
    <message>
        <source>Original %1, copy %2</source>
        <translation>Originale %1, copia %2</translation>
    </message>
    <message>
        <source>Similarity: %1 %</source>
        <translation>Somiglianza: %1 %</translation>
    </message>
    <message>
        <source>Drawing page %1…</source>
        <translation>Disegno della pagina %1…</translation>
    </message>
    <message>
        <source>Discard the compressed copy?</source>
        <translation>Scartare la copia compressa?</translation>
    </message>
    <message>
        <source>%1 will be deleted from %2. The original document stays as it is.</source>
        <translation>%1 verrà eliminato da %2. Il documento originale resta com’è.</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Scarta</translation>
    </message>
    <message>
        <source>%1 could not be deleted. It may be open elsewhere or its folder may be read-only.</source>
        <translation>Impossibile eliminare %1. Potrebbe essere aperto altrove o la sua cartella potrebbe essere di sola lettura.</translation>
    </message>
</context>
<context>
    <name>CommandLineOptions</name>
    <message>
        <source>DIR</source>
        <translation>CARTELLA</translation>
    </message>
    <message>
        <source>Compression preset: small, medium or large (default: medium).</source>
        <translation>Preimpostazione: small, medium o large (predefinita: medium).</translation>
    </message>
    <message>
        <source>PRESET</source>
        <translation>PREIMPOSTAZIONE</translation>
    </message>
    <message>
        <source>Custom level from 1 (smallest file) to 10 (best images), instead of a preset.</source>
        <translation>Livello personalizzato da 1 (file più piccolo) a 10 (immagini migliori), al posto di una preimpostazione.</translation>
    </message>
    <message>
        <source>LEVEL</source>
        <translation>LIVELLO</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>File of open passwords, one per line, tried in turn on locked documents.</source>
        <translation>File di password di apertura, una per riga, provate a turno sui documenti bloccati.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Mostrare questo aiuto.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Mostrare la versione.</translation>
    </message>
    <message>
        <source>FILE|FOLDER</source>
        <translation>FILE|CARTELLA</translation>
    </message>
    <message>
        <source>No documents given: name PDF files or folders after the options.</source>
        <translation>Nessun documento indicato: indicare file PDF o cartelle dopo le opzioni.</translation>
    </message>
    <message>
        <source>Give either a preset or a level, not both.</source>
        <translation>Indicare una preimpostazione oppure un livello, non entrambi.</translation>
    </message>
    <message>
        <source>The level must be a whole number from 1 to 10, not &quot;%1&quot;.</source>
        <translation>Il livello deve essere un numero intero da 1 a 10, non «%1».</translation>
    </message>
    <message>
        <source>Unknown preset &quot;%1&quot;: use small, medium or large.</source>
        <translation>Preimpostazione sconosciuta «%1»: usare small, medium o large.</translation>
    </message>
    <message>
        <source>The number of jobs must be a whole number of 1 or more, not &quot;%1&quot;.</source>
        <translation>Il numero di lavori deve essere un numero intero pari o superiore a 1, non «%1».</translation>
    </message>
    <message>
        <source>Makes PDF files smaller. Each document is rewritten by Ghostscript, checked with qpdf and delivered into the output folder under a name that clashes with nothing there, never larger than its source. Results go to standard output, failures and warnings to standard error.</source>
        <translation>Riduce le dimensioni dei file PDF. Ogni documento viene riscritto da Ghostscript, verificato con qpdf e consegnato nella cartella di destinazione con un nome che non entra in conflitto con nulla, mai più grande della sua origine. I risultati vanno sullo standard output, errori e avvisi sullo standard error.</translation>
    </message>
    <message>
        <source>Output folder, created when missing; &quot;-&quot; writes the one result to standard output. Required unless --in-place is given.</source>
        <translation>Cartella di destinazione, creata se manca; «-» scrive l&apos;unico risultato sullo standard output. Obbligatoria tranne con --in-place.</translation>
    </message>
    <message>
        <source>Replace each document by its compressed copy, only when that copy is smaller and sound; mode, owner and modification time are kept.</source>
        <translation>Sostituire ogni documento con la sua copia compressa, solo se più piccola e integra; permessi, proprietario e data di modifica restano invariati.</translation>
    </message>
    <message>
        <source>Skip a document whose name exists in the output folder already.</source>
        <translation>Saltare un documento il cui nome esiste già nella cartella di destinazione.</translation>
    </message>
    <message>
        <source>Replace a same-named file in the output folder, in one step (never a source document).</source>
        <translation>Sostituire in un solo passo un file con lo stesso nome nella cartella di destinazione (mai un documento di origine).</translation>
    </message>
    <message>
        <source>Take the PDFs in folders and their subfolders; the output folder gets the same subfolders.</source>
        <translation>Prendere i PDF nelle cartelle e nelle loro sottocartelle; la cartella di destinazione riceve le stesse sottocartelle.</translation>
    </message>
    <message>
        <source>Read more FILE|FOLDER names from FILE, one a line (&quot;-&quot;: standard input).</source>
        <translation>Leggere altri nomi FILE|CARTELLA da FILE, uno per riga («-»: standard input).</translation>
    </message>
    <message>
        <source>The names of --files-from are separated by NUL bytes, as find -print0 writes them.</source>
        <translation>I nomi di --files-from sono separati da byte NUL, come li scrive find -print0.</translation>
    </message>
    <message>
        <source>Also print each document&apos;s steps: inspection, unlocking, the copies weighed and the one chosen.</source>
        <translation>Mostrare anche i passi di ogni documento: ispezione, sblocco, le copie confrontate e quella scelta.</translation>
    </message>
    <message>
        <source>PDF documents, or folders that hold them; &quot;-&quot; reads one PDF from standard input.</source>
        <translation>Documenti PDF, o cartelle che li contengono; «-» legge un PDF dallo standard input.</translation>
    </message>
    <message>
        <source>--in-place replaces the documents themselves: give no output folder with it.</source>
        <translation>--in-place sostituisce i documenti stessi: non indicare una cartella di destinazione insieme.</translation>
    </message>
    <message>
        <source>No output folder given: name one with -o DIR, or replace the documents with --in-place.</source>
        <translation>Nessuna cartella di destinazione indicata: indicarne una con -o CARTELLA, o sostituire i documenti con --in-place.</translation>
    </message>
    <message>
        <source>Give either --skip-existing or --overwrite, not both.</source>
        <translation>Indicare --skip-existing oppure --overwrite, non entrambi.</translation>
    </message>
    <message>
        <source>--in-place goes with neither --skip-existing nor --overwrite.</source>
        <translation>--in-place non si combina né con --skip-existing né con --overwrite.</translation>
    </message>
    <message>
        <source>-0 tells how the names of --files-from are separated: give --files-from FILE with it.</source>
        <translation>-0 indica come sono separati i nomi di --files-from: indicare anche --files-from FILE.</translation>
    </message>
    <message>
        <source>Standard input can be read only once: give &quot;-&quot; as one input or as the --files-from list.</source>
        <translation>Lo standard input può essere letto una sola volta: indicare «-» come un solo input o come elenco di --files-from.</translation>
    </message>
    <message>
        <source>A document from standard input cannot be replaced in place: give an output with -o.</source>
        <translation>Un documento dallo standard input non può essere sostituito sul posto: indicare una destinazione con -o.</translation>
    </message>
    <message>
        <source>-o - writes the document itself to standard output: --json, --skip-existing and --overwrite do not go with it.</source>
        <translation>-o - scrive il documento stesso sullo standard output: --json, --skip-existing e --overwrite non si combinano.</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>SIZE</translation>
    </message>
    <message>
        <source>--target-size chooses the level itself: give it without -p or -l.</source>
        <translation>--target-size sceglie da sé il livello: indicatelo senza -p o -l.</translation>
    </message>
    <message>
        <source>The target size must be a positive number of bytes, or one with a K, M or G suffix (500K, 1.5M), not &quot;%1&quot;.</source>
        <translation>La dimensione obiettivo deve essere un numero positivo di byte, o uno con un suffisso K, M o G (500K, 1.5M), non «%1».</translation>
    </message>
    <message>
        <source>Deliver the copy of best quality that is at most SIZE: bytes, or with a K, M or G suffix in units of 1024 as du -h and ls -h print them (500K, 1.5M). A document that cannot be made that small gets nothing, counts as failed and leaves nothing behind, unless --best-effort is given. Not with -p or -l.</source>
        <translation>Consegna la copia di migliore qualità che occupa al massimo SIZE: byte, oppure con il suffisso K, M o G in unità di 1024, come li mostrano du -h e ls -h (500K, 1.5M). Un documento che non può diventare così piccolo non riceve nulla, conta come non riuscito e non lascia nulla, salvo con --best-effort. Non insieme a -p o -l.</translation>
    </message>
    <message>
        <source>With --target-size: a document that cannot be made that small gets its smallest copy, which counts as delivered (&quot;fits&quot;: false in JSON).</source>
        <translation>Con --target-size: un documento che non può diventare così piccolo riceve la sua copia più piccola, che conta come consegnata (&quot;fits&quot;: false in JSON).</translation>
    </message>
    <message>
        <source>With --in-place: also replace documents that have other hard links, which then keep the old content.</source>
        <translation>Con --in-place: sostituisce anche i documenti che hanno altri collegamenti fisici, che mantengono poi il contenuto precedente.</translation>
    </message>
    <message>
        <source>Compressions at once (default: the number of cores; at most twice the number of cores).</source>
        <translation>Compressioni contemporanee (predefinito: il numero di core; al massimo il doppio dei core).</translation>
    </message>
    <message>
        <source>One JSON object per document on standard output, then a summary object; with -v each step too.</source>
        <translation>Un oggetto JSON per documento sullo standard output, poi un oggetto di riepilogo; con -v anche ogni passaggio.</translation>
    </message>
    <message>
        <source>Print only the documents that failed. The last of -q and -v given wins.</source>
        <translation>Mostra solo i documenti non riusciti. Tra -q e -v vale l’ultimo indicato.</translation>
    </message>
    <message>
        <source>--best-effort says what to do with a document that does not fit: give --target-size SIZE with it.</source>
        <translation>--best-effort indica cosa fare di un documento che non rientra: indicare anche --target-size SIZE.</translation>
    </message>
    <message>
        <source>--force lets --in-place replace documents with other hard links: give -i with it.</source>
        <translation>--force consente a --in-place di sostituire documenti con altri collegamenti fisici: indicare anche -i.</translation>
    </message>
    <message>
        <source>Measure how alike every page of each delivered copy looks to its source (SSIM); -v lists every page.</source>
        <translation>Misura quanto ogni pagina di ogni copia consegnata somiglia alla sua origine (SSIM); -v elenca ogni pagina.</translation>
    </message>
    <message>
        <source>Compress signed documents too, which voids their signatures (the copy keeps the signature fields). Without it a signed document is left as it is and counts as skipped.</source>
        <translation>Comprimi anche i documenti firmati, il che invalida le loro firme (la copia conserva i campi firma). Senza questa opzione un documento firmato resta com&apos;è e conta come saltato.</translation>
    </message>
</context>
<context>
    <name>CommandRun</name>
    <message>
        <source>Cannot read the password file %1: %2</source>
        <translation>Impossibile leggere il file delle password %1: %2</translation>
    </message>
    <message>
        <source>Try &quot;kompresto --help&quot; for more information.</source>
        <translation>Provare «kompresto --help» per ulteriori informazioni.</translation>
    </message>
    <message>
        <source>-o - writes a PDF to standard output, which is a terminal: redirect it to a file or a pipe.</source>
        <translation>-o - scrive un PDF sullo standard output, che è un terminale: reindirizzarlo su un file o una pipe.</translation>
    </message>
    <message>
        <source>&quot;-&quot; reads a PDF from standard input, which is a terminal: redirect it from a file or a pipe.</source>
        <translation>«-» legge un PDF dallo standard input, che è un terminale: reindirizzarlo da un file o una pipe.</translation>
    </message>
    <message>
        <source>Cannot read the list of names %1: %2</source>
        <translation>Impossibile leggere l&apos;elenco di nomi %1: %2</translation>
    </message>
    <message>
        <source>Cannot create the folder %1: %2</source>
        <translation>Impossibile creare la cartella %1: %2</translation>
    </message>
    <message>
        <source>No PDF documents found in %1.</source>
        <translation>Nessun documento PDF trovato in %1.</translation>
    </message>
    <message>
        <source>%1 is the output folder, whose documents are never taken; --in-place replaces the documents themselves.</source>
        <translation>%1 è la cartella di destinazione, i cui documenti non vengono mai presi; --in-place sostituisce i documenti stessi.</translation>
    </message>
    <message numerus="yes">
        <source>-o - writes one document to standard output, but %n documents were given.</source>
        <translation>
            <numerusform>-o - scrive un solo documento sullo standard output, ma è stato indicato %n documento.</numerusform>
            <numerusform>-o - scrive un solo documento sullo standard output, ma sono stati indicati %n documenti.</numerusform>
        </translation>
    </message>
    <message>
        <source>No documents found.</source>
        <translation>Nessun documento trovato.</translation>
    </message>
    <message>
        <source>Other users can read the password file %1; make it private with: chmod 600 %1</source>
        <translation>Altri utenti possono leggere il file delle password %1; renderlo privato con: chmod 600 %1</translation>
    </message>
    <message>
        <source>Cannot create a private folder in %1.</source>
        <translation>Impossibile creare una cartella privata in %1.</translation>
    </message>
    <message>
        <source>Cannot read the result %1: %2</source>
        <translation>Impossibile leggere il risultato %1: %2</translation>
    </message>
    <message>
        <source>Cannot write to standard output: %1</source>
        <translation>Impossibile scrivere sullo standard output: %1</translation>
    </message>
    <message>
        <source>Licence %1: GNU Affero General Public License, version 3 or later &lt;%2&gt;.
This is free software: you may change and redistribute it under that licence.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>Licenza %1: GNU Affero General Public License, versione 3 o successiva &lt;%2&gt;.
Questo è software libero: è possibile modificarlo e ridistribuirlo secondo tale licenza.
Non c&apos;è ALCUNA GARANZIA, nei limiti consentiti dalla legge.
</translation>
    </message>
    <message>
        <source>Linked libraries: %1
</source>
        <translation>Librerie collegate: %1
</translation>
    </message>
    <message>
        <source>%1 leads to a folder searched already (a link to a folder above it, or a second link): not searched again.</source>
        <translation>%1 porta a una cartella già esaminata (un collegamento a una cartella superiore o un secondo collegamento): non esaminata di nuovo.</translation>
    </message>
    <message>
        <source>-j %1 is more than this machine can use: %2 compressions at once, twice the number of cores.</source>
        <translation>-j %1 è più di quanto questa macchina possa usare: %2 compressioni contemporanee, il doppio dei core.</translation>
    </message>
    <message>
        <source>Cannot create the output folder %1: %2</source>
        <translation>Impossibile creare la cartella di output %1: %2</translation>
    </message>
    <message>
        <source>a file of that name exists and is no folder</source>
        <translation>esiste un file con questo nome e non è una cartella</translation>
    </message>
    <message>
        <source>%1 exists and is no folder</source>
        <translation>%1 esiste e non è una cartella</translation>
    </message>
    <message>
        <source>longer than %1 MiB</source>
        <translation>più lungo di %1 MiB</translation>
    </message>
</context>
<context>
    <name>CompressSettingWidget</name>
    <message>
        <source>Compress Setting</source>
        <translation>Impostazioni di compressione</translation>
    </message>
    <message>
        <source>Small File Size</source>
        <translation>Dimensione file piccola</translation>
    </message>
    <message>
        <source>High compression, low quality.</source>
        <translation>Compressione alta, qualità bassa.</translation>
    </message>
    <message>
        <source>Medium File Size</source>
        <translation>Dimensione file media</translation>
    </message>
    <message>
        <source>Medium compression, medium quality.</source>
        <translation>Compressione media, qualità media.</translation>
    </message>
    <message>
        <source>Large File Size</source>
        <translation>Dimensione file grande</translation>
    </message>
    <message>
        <source>Low compression, high quality.</source>
        <translation>Compressione bassa, qualità alta.</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzata</translation>
    </message>
    <message>
        <source>Small Size</source>
        <translation>Più piccolo</translation>
    </message>
    <message>
        <source>Large Size</source>
        <translation>Più grande</translation>
    </message>
    <message>
        <source>Apply to all</source>
        <translation>Applica a tutti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Compression level</source>
        <translation>Livello di compressione</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Livello %1</translation>
    </message>
    <message>
        <source>Fit under</source>
        <translation>Stare sotto</translation>
    </message>
    <message>
        <source>Size to fit under</source>
        <translation>Dimensione da non superare</translation>
    </message>
    <message>
        <source>At least %1</source>
        <translation>Almeno %1</translation>
    </message>
    <message>
        <source>Compress signed documents too (voids their signatures)</source>
        <translation>Comprimi anche i documenti firmati (invalida le firme)</translation>
    </message>
</context>
<context>
    <name>CustomWindowFrame</name>
    <message>
        <source>User Guide</source>
        <translation>Guida utente</translation>
    </message>
    <message>
        <source>Feedback and Support</source>
        <translation>Feedback e supporto</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Verifica aggiornamenti</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Show Log Folder</source>
        <translation>Mostra cartella dei log</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>DesktopIntegration</name>
    <message>
        <source>Compression stopped</source>
        <translation>Compressione interrotta</translation>
    </message>
    <message>
        <source>Compression finished</source>
        <translation>Compressione completata</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
</context>
<context>
    <name>DocumentJob</name>
    <message>
        <source>Ghostscript&apos;s rewrite</source>
        <translation>riscrittura di Ghostscript</translation>
    </message>
    <message>
        <source>Ghostscript&apos;s rewrite, repacked by qpdf</source>
        <translation>riscrittura di Ghostscript, reimpacchettata da qpdf</translation>
    </message>
    <message>
        <source>the source, repacked by qpdf</source>
        <translation>l&apos;origine, reimpacchettata da qpdf</translation>
    </message>
    <message>
        <source>the source as it was</source>
        <translation>l&apos;origine così com&apos;era</translation>
    </message>
    <message>
        <source>inspected by qpdf, pages: %1</source>
        <translation>ispezionato da qpdf, pagine: %1</translation>
    </message>
    <message>
        <source>encrypted</source>
        <translation>cifrato</translation>
    </message>
    <message>
        <source>unlocked with password %1 of the password file</source>
        <translation>sbloccato con la password %1 del file delle password</translation>
    </message>
    <message>
        <source>the rewrite would lose links or bookmarks: not taken</source>
        <translation>la riscrittura perderebbe collegamenti o segnalibri: scartata</translation>
    </message>
    <message>
        <source>weighed: %1, %2</source>
        <translation>confrontata: %1, %2</translation>
    </message>
    <message>
        <source>chosen: %1, %2</source>
        <translation>scelta: %1, %2</translation>
    </message>
    <message>
        <source>tried level %1: %2</source>
        <translation>livello %1 provato: %2</translation>
    </message>
    <message>
        <source>smallest copy: %1, over %2: nothing written</source>
        <translation>copia più piccola: %1, oltre %2: nulla scritto</translation>
    </message>
    <message>
        <source>changed while it was compressed: left alone, the copy kept as %1</source>
        <translation>modificato durante la compressione: lasciato com’è, la copia conservata come %1</translation>
    </message>
    <message>
        <source>page similarity could not be measured</source>
        <translation>non è stato possibile misurare la somiglianza delle pagine</translation>
    </message>
    <message>
        <source>page %1: similarity %2 %</source>
        <translation>pagina %1: somiglianza %2 %</translation>
    </message>
    <message>
        <source>the source with its pictures shrunk, repacked by qpdf</source>
        <translation>l&apos;origine con le immagini ridotte, reimpacchettata da qpdf</translation>
    </message>
    <message>
        <source>signed: left as it is</source>
        <translation>firmato: lasciato com&apos;è</translation>
    </message>
</context>
<context>
    <name>EnterPassword</name>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Print password</source>
        <translation>Password di stampa</translation>
    </message>
    <message>
        <source>Incorrect Password</source>
        <translation>Password errata</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open password</source>
        <translation>Password di apertura</translation>
    </message>
    <message>
        <source>The document is damaged</source>
        <translation>Il documento è danneggiato</translation>
    </message>
</context>
<context>
    <name>FileItemWidget</name>
    <message>
        <source>Unlock the document with its password</source>
        <translation>Sblocca il documento con la sua password</translation>
    </message>
    <message>
        <source>Compression settings</source>
        <translation>Impostazioni di compressione</translation>
    </message>
    <message>
        <source>Show the compressed file in its folder</source>
        <translation>Mostra il file compresso nella sua cartella</translation>
    </message>
    <message numerus="yes">
        <source>%n Page(s)</source>
        <translation>
            <numerusform>%n pagina</numerusform>
            <numerusform>%n pagine</numerusform>
        </translation>
    </message>
    <message>
        <source>Handed back unchanged: it could not be made smaller.</source>
        <translation>Restituito invariato: non è stato possibile ridurlo.</translation>
    </message>
    <message>
        <source>Handed back unchanged, to keep its links and bookmarks.</source>
        <translation>Restituito invariato per conservarne link e segnalibri.</translation>
    </message>
    <message>
        <source>%1 · unchanged</source>
        <translation>%1 · invariato</translation>
    </message>
    <message>
        <source>%1 · %2 % smaller</source>
        <translation>%1 · %2 % in meno</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 di %2</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Verifica…</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Bloccato</translation>
    </message>
    <message>
        <source>Choosing the smallest copy…</source>
        <translation>Scelta della copia più piccola…</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Interrotto</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Livello %1</translation>
    </message>
    <message>
        <source>Try %1: %2</source>
        <translation>Tentativo %1: %2</translation>
    </message>
    <message>
        <source>Fit under %1</source>
        <translation>Stare sotto %1</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <comment>size and pages on one line</comment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>The size asked for: %1</source>
        <translation>Dimensione richiesta: %1</translation>
    </message>
    <message>
        <source>did not fit: smallest copy %1 delivered</source>
        <translation>non rientra: consegnata la copia più piccola, di %1</translation>
    </message>
    <message>
        <source>Copy discarded</source>
        <translation>Copia scartata</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>Left as it is: any change would void its signature %1. Its settings can compress it all the same.</source>
        <translation>Lasciato com&apos;è: qualsiasi modifica invaliderebbe la sua firma %1. Le sue impostazioni permettono comunque di comprimerlo.</translation>
    </message>
</context>
<context>
    <name>FolderProblemNotice</name>
    <message>
        <source>The folder %1 could not be created: %2.</source>
        <translation>Non è stato possibile creare la cartella %1: %2.</translation>
    </message>
    <message>
        <source>Documents cannot be compressed until it can. Check the permissions and the free space of your home folder, then start the application again.</source>
        <translation>Finché non si potrà creare, non è possibile comprimere documenti. Controllare i permessi e lo spazio libero della cartella personale, poi riavviare l&apos;applicazione.</translation>
    </message>
</context>
<context>
    <name>GLanguage</name>
    <message>
        <source>Error network, please check your connection!</source>
        <translation>Errore di rete, controlla la connessione!</translation>
    </message>
    <message>
        <source>The program gets crashed.</source>
        <translation>Il programma si è arrestato in modo anomalo.</translation>
    </message>
    <message>
        <source>Please send the crash report to the developer. (%1)</source>
        <translation>Invia il rapporto dell&apos;arresto anomalo allo sviluppatore. (%1)</translation>
    </message>
    <message>
        <source>is currently the newest version available.</source>
        <translation>è attualmente la versione più recente disponibile.</translation>
    </message>
    <message>
        <source>Requests are too frequent, please try again later.</source>
        <translation>Richieste troppo frequenti, riprova più tardi.</translation>
    </message>
    <message>
        <source>A newer version is available: %1. Do you want to open the product page?</source>
        <translation>È disponibile una versione più recente: %1. Vuoi aprire la pagina del prodotto?</translation>
    </message>
</context>
<context>
    <name>HumanReport</name>
    <message>
        <source>Stopping: running compressions are stopped, nothing more is delivered.</source>
        <translation>Interruzione: le compressioni in corso vengono fermate, non viene consegnato altro.</translation>
    </message>
    <message>
        <source>%1: failed: %2</source>
        <translation>%1: non riuscito: %2</translation>
    </message>
    <message>
        <source>%1: %2 %3 %4, %5% saved</source>
        <translation>%1: %2 %3 %4, %5% risparmiato</translation>
    </message>
    <message>
        <source>(as %1)</source>
        <translation>(come %1)</translation>
    </message>
    <message>
        <source>%1 %2 %3 (%4% saved) in %5</source>
        <translation>%1 %2 %3 (%4% risparmiato) in %5</translation>
    </message>
    <message>
        <source>%1: stopped</source>
        <translation>%1: interrotto</translation>
    </message>
    <message numerus="yes">
        <source>Documents: %1 of %n, %2 %3 %4, %5</source>
        <translation>
            <numerusform>Documenti: %1 di %n, %2 %3 %4, %5</numerusform>
            <numerusform>Documenti: %1 di %n, %2 %3 %4, %5</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delivered: %1 of %n</source>
        <translation>
            <numerusform>Consegnati: %1 di %n</numerusform>
            <numerusform>Consegnati: %1 di %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>failed: %n</source>
        <translation>
            <numerusform>non riusciti: %n</numerusform>
            <numerusform>non riusciti: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>stopped: %n</source>
        <translation>
            <numerusform>interrotti: %n</numerusform>
            <numerusform>interrotti: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: skipped, %2 exists</source>
        <translation>%1: saltato, %2 esiste</translation>
    </message>
    <message>
        <source>(replaced)</source>
        <translation>(sostituito)</translation>
    </message>
    <message numerus="yes">
        <source>skipped: %n</source>
        <translation>
            <numerusform>saltati: %n</numerusform>
            <numerusform>saltati: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>(fits under %1 at level %2)</source>
        <translation>(sta sotto %1 al livello %2)</translation>
    </message>
    <message>
        <source>%1: failed: smallest possible: %2, over %3; nothing written (--best-effort keeps it)</source>
        <translation>%1: non riuscito: il minimo possibile: %2, oltre %3; nulla scritto (--best-effort la conserva)</translation>
    </message>
    <message>
        <source>%1: %2, left as it was: %3</source>
        <translation>%1: %2, lasciato com’era: %3</translation>
    </message>
    <message>
        <source>%1: %2, delivered unchanged: %3</source>
        <translation>%1: %2, consegnato senza modifiche: %3</translation>
    </message>
    <message>
        <source>(over %1: the smallest possible, kept for the best effort)</source>
        <translation>(oltre %1: la più piccola possibile, conservata per --best-effort)</translation>
    </message>
    <message>
        <source>it fits under %1 as it is</source>
        <translation>rientra già in %1 così com’è</translation>
    </message>
    <message>
        <source>the rewrite would lose links or bookmarks</source>
        <translation>la riscrittura perderebbe collegamenti o segnalibri</translation>
    </message>
    <message>
        <source>no copy was smaller</source>
        <translation>nessuna copia era più piccola</translation>
    </message>
    <message>
        <source>its copy is kept as %1</source>
        <translation>la sua copia è conservata come %1</translation>
    </message>
    <message>
        <source>%1: left as it is: its signature %2 would be voided by any change (--invalidate-signatures compresses it)</source>
        <translation>%1: lasciato com&apos;è: qualsiasi modifica invaliderebbe la sua firma %2 (--invalidate-signatures lo comprime)</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Add Files</source>
        <translation>Aggiungi file</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Svuota</translation>
    </message>
    <message>
        <source>To get started, please drag and drop files here or add them by clicking + button.</source>
        <translation>Per iniziare, trascina qui i file oppure aggiungili con il pulsante +.</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Cartella di output</translation>
    </message>
    <message>
        <source>Compress</source>
        <translation>Comprimi</translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation>Seleziona file</translation>
    </message>
    <message>
        <source>Select output folder</source>
        <translation>Seleziona la cartella di destinazione</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Verifica…</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Svuota l&apos;elenco</translation>
    </message>
    <message numerus="yes">
        <source>Remove all %n document(s) from the list? Files already compressed stay in the output folder.</source>
        <translation>
            <numerusform>Rimuovere il documento dall&apos;elenco? I file già compressi restano nella cartella di destinazione.</numerusform>
            <numerusform>Rimuovere tutti i %n documenti dall&apos;elenco? I file già compressi restano nella cartella di destinazione.</numerusform>
        </translation>
    </message>
    <message>
        <source>Compress Again</source>
        <translation>Comprimi di nuovo</translation>
    </message>
    <message>
        <source>Every document in the list is already compressed. Compress them again into &quot;%1&quot;?</source>
        <translation>Tutti i documenti dell&apos;elenco sono già compressi. Comprimerli di nuovo in «%1»?</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Documents are still being compressed. Stop the run and quit?</source>
        <translation>Ci sono ancora documenti in compressione. Interrompere e uscire?</translation>
    </message>
    <message>
        <source>Stop and Quit</source>
        <translation>Interrompi ed esci</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documenti</translation>
    </message>
    <message>
        <source>Open Output Folder</source>
        <translation>Apri la cartella di destinazione</translation>
    </message>
    <message>
        <source>Unlock…</source>
        <translation>Sblocca…</translation>
    </message>
    <message>
        <source>Compression Settings…</source>
        <translation>Impostazioni di compressione…</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Mostra nella cartella</translation>
    </message>
    <message>
        <source>Open Document</source>
        <translation>Apri il documento</translation>
    </message>
    <message>
        <source>The output folder does not exist yet; it is made when the first document is compressed into it.</source>
        <translation>La cartella di output non esiste ancora; viene creata quando vi si comprime il primo documento.</translation>
    </message>
    <message>
        <source>The output folder could not be opened: no file manager answered. Its path is below, to copy.</source>
        <translation>Impossibile aprire la cartella di output: nessun gestore di file ha risposto. Il percorso è qui sotto, da copiare.</translation>
    </message>
    <message>
        <source>%1 of %2 done</source>
        <translation>%1 di %2 completati</translation>
    </message>
    <message>
        <source>%1 saved</source>
        <translation>%1 risparmiati</translation>
    </message>
    <message>
        <source>Compression progress</source>
        <translation>Avanzamento della compressione</translation>
    </message>
    <message numerus="yes">
        <source>about %n second(s) left</source>
        <translation>
            <numerusform>circa %n secondo rimanente</numerusform>
            <numerusform>circa %n secondi rimanenti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n minute(s) left</source>
        <translation>
            <numerusform>circa %n minuto rimanente</numerusform>
            <numerusform>circa %n minuti rimanenti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n hour(s) left</source>
        <translation>
            <numerusform>circa %n ora rimanente</numerusform>
            <numerusform>circa %n ore rimanenti</numerusform>
        </translation>
    </message>
    <message>
        <source>Checking %1 of %2</source>
        <translation>Verifica %1 di %2</translation>
    </message>
    <message>
        <source>Compare Before and After…</source>
        <translation>Confronta prima e dopo…</translation>
    </message>
</context>
<context>
    <name>PasswordFile</name>
    <message>
        <source>not a regular file</source>
        <translation>non è un file regolare</translation>
    </message>
    <message>
        <source>larger than %1 KiB</source>
        <translation>più grande di %1 KiB</translation>
    </message>
</context>
<context>
    <name>QAbout</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>More Info</source>
        <translation>Altre info</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>Copyright %1 %2 Vantorel Studio. Licensed under the GNU AGPL, version 3 or later.</source>
        <translation>Copyright %1 %2 Vantorel Studio. Distribuito con licenza GNU AGPL, versione 3 o successiva.</translation>
    </message>
    <message>
        <source>Uses %1.</source>
        <translation>Utilizza %1.</translation>
    </message>
</context>
<context>
    <name>RefusedFilesNotice</name>
    <message numerus="yes">
        <source>not a PDF: %n</source>
        <translation>
            <numerusform>non è un PDF: %n</numerusform>
            <numerusform>non è un PDF: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>damaged or unreadable: %n</source>
        <translation>
            <numerusform>danneggiato o illeggibile: %n</numerusform>
            <numerusform>danneggiato o illeggibile: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>already in the list: %n</source>
        <translation>
            <numerusform>già nell’elenco: %n</numerusform>
            <numerusform>già nell’elenco: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Files not added: %n (%1)</source>
        <translation>
            <numerusform>File non aggiunti: %n (%1)</numerusform>
            <numerusform>File non aggiunti: %n (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <comment>separates the reasons in the list of refused files</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more</source>
        <translation>
            <numerusform>… e altri %n</numerusform>
            <numerusform>… e altri %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Files Not Added</source>
        <translation>File non aggiunti</translation>
    </message>
    <message>
        <source>not a PDF</source>
        <translation>non è un PDF</translation>
    </message>
    <message>
        <source>damaged or unreadable</source>
        <translation>danneggiato o illeggibile</translation>
    </message>
    <message>
        <source>already in the list</source>
        <translation>già nell&apos;elenco</translation>
    </message>
    <message>
        <source>Details…</source>
        <translation>Dettagli…</translation>
    </message>
    <message>
        <source>its name is not valid text and cannot be opened</source>
        <translation>il suo nome non è un testo valido e non può essere aperto</translation>
    </message>
    <message numerus="yes">
        <source>unreadable name: %n</source>
        <translation>
            <numerusform>nome illeggibile: %n</numerusform>
            <numerusform>nomi illeggibili: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>una cartella</translation>
    </message>
    <message>
        <source>no longer there</source>
        <translation>non esiste più</translation>
    </message>
    <message>
        <source>not a PDF (a JPEG image)</source>
        <translation>non è un PDF (un&apos;immagine JPEG)</translation>
    </message>
    <message>
        <source>not a PDF (a PNG image)</source>
        <translation>non è un PDF (un&apos;immagine PNG)</translation>
    </message>
    <message>
        <source>not a PDF (a GIF image)</source>
        <translation>non è un PDF (un&apos;immagine GIF)</translation>
    </message>
    <message>
        <source>not a PDF (a TIFF image)</source>
        <translation>non è un PDF (un&apos;immagine TIFF)</translation>
    </message>
    <message>
        <source>not a PDF (a BMP image)</source>
        <translation>non è un PDF (un&apos;immagine BMP)</translation>
    </message>
    <message>
        <source>not a PDF (a WebP image)</source>
        <translation>non è un PDF (un&apos;immagine WebP)</translation>
    </message>
    <message>
        <source>not a PDF (a ZIP archive or an office document)</source>
        <translation>non è un PDF (un archivio ZIP o un documento di Office)</translation>
    </message>
    <message>
        <source>not a PDF (a text file)</source>
        <translation>non è un PDF (un file di testo)</translation>
    </message>
    <message>
        <source>not a PDF (an empty file)</source>
        <translation>non è un PDF (un file vuoto)</translation>
    </message>
    <message>
        <source>Close the notice of files not added</source>
        <translation>Chiudi l&apos;avviso dei file non aggiunti</translation>
    </message>
    <message>
        <source>List the files not added</source>
        <translation>Elenca i file non aggiunti</translation>
    </message>
    <message numerus="yes">
        <source>not a regular file: %n</source>
        <translation>
            <numerusform>non è un file normale: %n</numerusform>
            <numerusform>non sono file normali: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>folders: %n</source>
        <translation>
            <numerusform>cartella: %n</numerusform>
            <numerusform>cartelle: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>no longer there: %n</source>
        <translation>
            <numerusform>non esiste più: %n</numerusform>
            <numerusform>non esistono più: %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ResultTable</name>
    <message>
        <source>it could not be copied into the Temp folder</source>
        <translation>non è stato possibile copiarlo nella cartella Temp</translation>
    </message>
    <message>
        <source>The document could not be read.</source>
        <translation>Impossibile leggere il documento.</translation>
    </message>
    <message>
        <source>the result could not be moved into the output folder</source>
        <translation>non è stato possibile spostare il risultato nella cartella di destinazione</translation>
    </message>
    <message>
        <source>The compressed file could not be moved into the output folder.</source>
        <translation>Impossibile spostare il file compresso nella cartella di destinazione.</translation>
    </message>
    <message>
        <source>the document or its rewrite is incomplete or unreadable</source>
        <translation>il documento o la sua riscrittura è incompleto o illeggibile</translation>
    </message>
    <message>
        <source>The document is damaged or incomplete, or its rewrite came out incomplete.</source>
        <translation>Il documento è danneggiato o incompleto, oppure la sua riscrittura è risultata incompleta.</translation>
    </message>
    <message>
        <source>the password was refused</source>
        <translation>la password è stata rifiutata</translation>
    </message>
    <message>
        <source>The document&apos;s password is missing or wrong.</source>
        <translation>La password del documento manca o è errata.</translation>
    </message>
    <message>
        <source>the output folder cannot be written</source>
        <translation>impossibile scrivere nella cartella di destinazione</translation>
    </message>
    <message>
        <source>The output folder cannot be created or written to.</source>
        <translation>Impossibile creare la cartella di destinazione o scriverci.</translation>
    </message>
    <message>
        <source>Ghostscript crashed on it</source>
        <translation>Ghostscript si è arrestato in modo anomalo su di esso</translation>
    </message>
    <message>
        <source>The PDF interpreter crashed on this document.</source>
        <translation>L’interprete PDF si è bloccato su questo documento.</translation>
    </message>
    <message>
        <source>Ghostscript took too long and was ended</source>
        <translation>Ghostscript ha impiegato troppo tempo ed è stato terminato</translation>
    </message>
    <message>
        <source>The compression took too long and was ended.</source>
        <translation>La compressione ha richiesto troppo tempo ed è stata interrotta.</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>interrotto</translation>
    </message>
    <message>
        <source>The compression was stopped.</source>
        <translation>La compressione è stata fermata.</translation>
    </message>
    <message>
        <source>the compression worker could not be started; the installation may be damaged</source>
        <translation>non è stato possibile avviare il processo di compressione; l&apos;installazione potrebbe essere danneggiata</translation>
    </message>
    <message>
        <source>The compression worker could not be started; the installation may be damaged.</source>
        <translation>Non è stato possibile avviare il processo di compressione; l&apos;installazione potrebbe essere danneggiata.</translation>
    </message>
    <message>
        <source>the disk of the Temp folder %1 is full</source>
        <translation>il disco della cartella Temp %1 è pieno</translation>
    </message>
    <message>
        <source>The disk that holds the Temp folder %1 is full.</source>
        <translation>Il disco che contiene la cartella Temp %1 è pieno.</translation>
    </message>
    <message>
        <source>no such file or folder</source>
        <translation>file o cartella inesistente</translation>
    </message>
    <message>
        <source>The document is no longer where it was.</source>
        <translation>Il documento non si trova più dove era.</translation>
    </message>
    <message>
        <source>not a PDF file (its name does not end in .pdf)</source>
        <translation>non è un file PDF (il nome non termina con .pdf)</translation>
    </message>
    <message>
        <source>The file&apos;s name does not end in .pdf.</source>
        <translation>Il nome del file non termina con .pdf.</translation>
    </message>
    <message>
        <source>not a PDF file</source>
        <translation>non è un file PDF</translation>
    </message>
    <message>
        <source>The file is not a PDF document.</source>
        <translation>Il file non è un documento PDF.</translation>
    </message>
    <message>
        <source>damaged, qpdf cannot open it</source>
        <translation>danneggiato, qpdf non riesce ad aprirlo</translation>
    </message>
    <message>
        <source>The document is damaged and cannot be opened.</source>
        <translation>Il documento è danneggiato e non può essere aperto.</translation>
    </message>
    <message>
        <source>locked with an open password (give passwords with --password-file)</source>
        <translation>bloccato da una password di apertura (indicare le password con --password-file)</translation>
    </message>
    <message>
        <source>The document is locked with an open password.</source>
        <translation>Il documento è bloccato da una password di apertura.</translation>
    </message>
    <message>
        <source>locked, and no password of the password file opens it</source>
        <translation>bloccato, e nessuna password del file lo apre</translation>
    </message>
    <message>
        <source>None of the passwords given opens the document.</source>
        <translation>Nessuna delle password indicate apre il documento.</translation>
    </message>
    <message>
        <source>name too long for a numbered variant in the output folder</source>
        <translation>nome troppo lungo per una variante numerata nella cartella di destinazione</translation>
    </message>
    <message>
        <source>The file name is too long for a numbered variant in the output folder.</source>
        <translation>Il nome del file è troppo lungo per una variante numerata nella cartella di destinazione.</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>non è un file regolare</translation>
    </message>
    <message>
        <source>This is not a regular file.</source>
        <translation>Non è un file regolare.</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permesso negato</translation>
    </message>
    <message>
        <source>You may not read this file.</source>
        <translation>Non si ha il permesso di leggere questo file.</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>impossibile leggerlo</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Impossibile leggere il file.</translation>
    </message>
    <message>
        <source>its name is not valid UTF-8 text, so it cannot be opened; rename it to compress it</source>
        <translation>il suo nome non è testo UTF-8 valido, quindi non si può aprire; rinominarlo per comprimerlo</translation>
    </message>
    <message>
        <source>The file&apos;s name is not valid UTF-8 text, so it cannot be opened. Rename it to compress it.</source>
        <translation>Il nome del file non è testo UTF-8 valido, quindi non si può aprire. Rinominarlo per comprimerlo.</translation>
    </message>
    <message>
        <source>its output would replace a document of this run</source>
        <translation>il suo risultato sostituirebbe un documento di questa esecuzione</translation>
    </message>
    <message>
        <source>Its output would replace another document of this run.</source>
        <translation>Il suo risultato sostituirebbe un altro documento di questa esecuzione.</translation>
    </message>
    <message>
        <source>even its smallest copy is larger than the size asked for</source>
        <translation>anche la sua copia più piccola supera la dimensione richiesta</translation>
    </message>
    <message>
        <source>Even the smallest copy is larger than the size asked for.</source>
        <translation>Anche la copia più piccola supera la dimensione richiesta.</translation>
    </message>
    <message>
        <source>standard input holds more than 2 GiB</source>
        <translation>lo standard input contiene più di 2 GiB</translation>
    </message>
    <message>
        <source>The document is larger than 2 GiB.</source>
        <translation>Il documento supera 2 GiB.</translation>
    </message>
    <message>
        <source>it has other hard links, which would keep the old content (--force replaces it)</source>
        <translation>ha altri collegamenti fisici, che manterrebbero il contenuto precedente (--force lo sostituisce)</translation>
    </message>
    <message>
        <source>The document has other hard links, which would keep the old content.</source>
        <translation>Il documento ha altri collegamenti fisici, che manterrebbero il contenuto precedente.</translation>
    </message>
    <message>
        <source>it changed while it was compressed, so it was left as it is</source>
        <translation>è stato modificato durante la compressione, quindi è lasciato com’è</translation>
    </message>
    <message>
        <source>The document changed while it was compressed, so it was left as it is; the copy is beside it.</source>
        <translation>Il documento è stato modificato durante la compressione, quindi è lasciato com’è; la copia è accanto.</translation>
    </message>
    <message>
        <source>Ghostscript could not process it</source>
        <translation>Ghostscript non è riuscito a elaborarlo</translation>
    </message>
    <message>
        <source>The PDF interpreter could not process this document.</source>
        <translation>L’interprete PDF non è riuscito a elaborare questo documento.</translation>
    </message>
    <message>
        <source>its copy could not be protected like it</source>
        <translation>la sua copia non ha potuto essere protetta come l’originale</translation>
    </message>
    <message>
        <source>The compressed copy could not be protected like the document, so none was delivered.</source>
        <translation>La copia compressa non ha potuto essere protetta come il documento, quindi non ne è stata consegnata nessuna.</translation>
    </message>
    <message>
        <source>page %1 has no size</source>
        <translation>la pagina %1 non ha dimensioni</translation>
    </message>
    <message>
        <source>Page %1 has no size, so the PDF interpreter cannot draw it.</source>
        <translation>La pagina %1 non ha dimensioni, quindi l’interprete PDF non può disegnarla.</translation>
    </message>
    <message>
        <source>page %1 cannot be read by the interpreter; its copy would be blank</source>
        <translation>la pagina %1 non può essere letta dall’interprete; la sua copia sarebbe bianca</translation>
    </message>
    <message>
        <source>Page %1 cannot be read by the PDF interpreter; its copy would be blank.</source>
        <translation>La pagina %1 non può essere letta dall’interprete PDF; la sua copia sarebbe bianca.</translation>
    </message>
    <message>
        <source>page %1 would come out blank in its copy</source>
        <translation>la pagina %1 sarebbe bianca nella copia</translation>
    </message>
    <message>
        <source>Page %1 would come out blank in the compressed copy: part of it is damaged.</source>
        <translation>La pagina %1 sarebbe bianca nella copia compressa: una sua parte è danneggiata.</translation>
    </message>
    <message>
        <source>page %1 would come out at another size than readers show it</source>
        <translation>la pagina %1 avrebbe una dimensione diversa da quella mostrata dai lettori</translation>
    </message>
    <message>
        <source>Page %1 would come out at another size than readers show it; its page box may not be a rectangle.</source>
        <translation>La pagina %1 avrebbe una dimensione diversa da quella mostrata dai lettori; il suo riquadro di pagina potrebbe non essere un rettangolo.</translation>
    </message>
    <message>
        <source>it holds a signature that any change would void, so it was left as it is</source>
        <translation>contiene una firma che qualsiasi modifica invaliderebbe, quindi è stato lasciato com&apos;è</translation>
    </message>
    <message>
        <source>Left as it is: it holds a signature that any change would void.</source>
        <translation>Lasciato com&apos;è: contiene una firma che qualsiasi modifica invaliderebbe.</translation>
    </message>
</context>
<context>
    <name>RunTally</name>
    <message>
        <source>Stopping…</source>
        <translation>Arresto in corso…</translation>
    </message>
    <message>
        <source>Compressing %1 of %2</source>
        <translation>Compressione %1 di %2</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n file</numerusform>
            <numerusform>%n file</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n non riuscito</numerusform>
            <numerusform>%n non riusciti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n locked, not compressed</source>
        <translation>
            <numerusform>%n bloccato, non compresso</numerusform>
            <numerusform>%n bloccati, non compressi</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Fermato</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>fermato</translation>
    </message>
    <message>
        <source>%1 % smaller</source>
        <translation>%1 % in meno</translation>
    </message>
    <message numerus="yes">
        <source>%n did not fit</source>
        <translation>
            <numerusform>%n non rientra</numerusform>
            <numerusform>%n non rientrano</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n signed, left as it is</source>
        <translation>
            <numerusform>%n firmato, lasciato com&apos;è</numerusform>
            <numerusform>%n firmati, lasciati come sono</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TargetSizeSpinBox</name>
    <message>
        <source>MiB</source>
        <translation>MiB</translation>
    </message>
    <message>
        <source>KiB</source>
        <translation>KiB</translation>
    </message>
</context>
</TS>
