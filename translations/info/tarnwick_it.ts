<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AboutPage</name>
    <message>
        <source>About this App</source>
        <translation>Informazioni sull&apos;app</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Versione: %1</translation>
    </message>
    <message>
        <source>Build: %1</source>
        <translation>Compilazione: %1</translation>
    </message>
    <message>
        <source>Developer &amp; contact:</source>
        <translation>Sviluppatore e contatto:</translation>
    </message>
    <message>
        <source>General information</source>
        <translation>Informazioni generali</translation>
    </message>
    <message>
        <source>This app works only with the Vandrel measuring macros and measuring components and with properly installed Vandrel hardware and software products.</source>
        <translation>Questa app funziona solo con le macro di misura e i componenti di misura Vandrel e con prodotti hardware e software Vandrel installati correttamente.</translation>
    </message>
    <message>
        <source>Please use the contact menu or this &lt;a href=&quot;https://www.example.com&quot;&gt;link&lt;/a&gt; to get in touch with us.</source>
        <translation>Per contattarci usi il menu Contatti oppure questo &lt;a href=&quot;https://www.example.com&quot;&gt;link&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Compatibility</source>
        <translation>Compatibilità</translation>
    </message>
    <message>
        <source>This app is compatible only with these Vandrel measuring-macro packages for milling machines: </source>
        <translation>Questa app è compatibile solo con i seguenti pacchetti di macro di misura Vandrel per fresatrici: </translation>
    </message>
    <message>
        <source>Imprint</source>
        <translation>Note legali</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Fornitore</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Germania</translation>
    </message>
    <message>
        <source>Phone: +49 0000 00000-0</source>
        <translation>Telefono: +49 0000 00000-0</translation>
    </message>
    <message>
        <source>Fax: +49 0000 00000-99</source>
        <translation>Fax: +49 0000 00000-99</translation>
    </message>
    <message>
        <source>Represented by / managing directors:</source>
        <translation>Rappresentata da / amministratori delegati:</translation>
    </message>
    <message>
        <source>Registration court</source>
        <translation>Registro delle imprese</translation>
    </message>
    <message>
        <source>District court Beispielstadt, HRB 000000</source>
        <translation>Tribunale di Beispielstadt, HRB 000000</translation>
    </message>
    <message>
        <source>VAT ID</source>
        <translation>Partita IVA</translation>
    </message>
    <message>
        <source>VAT identification number according to § 27 a of the VAT act: DE000000000</source>
        <translation>Numero di identificazione IVA ai sensi del § 27 a della legge IVA: DE000000000</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>Condizioni d&apos;uso</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacy</translation>
    </message>
</context>
<context>
    <name>CameraPage</name>
    <message>
        <source>Camera</source>
        <translation>Fotocamera</translation>
    </message>
    <message>
        <source>No camera detected</source>
        <translation>Nessuna fotocamera rilevata</translation>
    </message>
    <message>
        <source>Loading camera...</source>
        <translation>Caricamento fotocamera...</translation>
    </message>
</context>
<context>
    <name>ContactPage</name>
    <message>
        <source>Product information</source>
        <translation>Informazioni sul prodotto</translation>
    </message>
    <message>
        <source>Service request</source>
        <translation>Richiesta di assistenza</translation>
    </message>
    <message>
        <source>General Issues</source>
        <translation>Questioni generali</translation>
    </message>
    <message>
        <source>This App</source>
        <translation>Questa app</translation>
    </message>
    <message>
        <source>Entry missing: Please select a request from the box</source>
        <translation>Dato mancante: Selezioni una richiesta dall&apos;elenco</translation>
    </message>
    <message>
        <source>Entry missing: Please enter your name into the field</source>
        <translation>Dato mancante: Inserisca il suo nome nel campo</translation>
    </message>
    <message>
        <source>Entry missing: Please enter your last name into the field</source>
        <translation>Dato mancante: Inserisca il suo cognome nel campo</translation>
    </message>
    <message>
        <source>Entry missing: Please enter your email address into the field</source>
        <translation>Dato mancante: Inserisca il suo indirizzo e-mail nel campo</translation>
    </message>
    <message>
        <source>Invalid email address: Please enter your correct address into the field</source>
        <translation>Indirizzo e-mail non valido: Inserisca il suo indirizzo corretto nel campo</translation>
    </message>
    <message>
        <source>No mail program could open the message. Please write to %1</source>
        <translation>Nessun programma di posta ha potuto aprire il messaggio. Scriva a %1</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contatti</translation>
    </message>
    <message>
        <source>Your request*: </source>
        <translation>La sua richiesta*: </translation>
    </message>
    <message>
        <source>Please select...</source>
        <translation>Selezionare...</translation>
    </message>
    <message>
        <source>First name*: </source>
        <translation>Nome*: </translation>
    </message>
    <message>
        <source>Last name*: </source>
        <translation>Cognome*: </translation>
    </message>
    <message>
        <source>Company: </source>
        <translation>Azienda: </translation>
    </message>
    <message>
        <source>Country: </source>
        <translation>Paese: </translation>
    </message>
    <message>
        <source>City: </source>
        <translation>Città: </translation>
    </message>
    <message>
        <source>E-mail*: </source>
        <translation>E-mail*: </translation>
    </message>
    <message>
        <source>Your message: </source>
        <translation>Il suo messaggio: </translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
</context>
<context>
    <name>DisclaimerPage</name>
    <message>
        <source>Merely opening and using this app does not collect any personal data.</source>
        <translation>La semplice apertura e il semplice uso di questa app non raccolgono alcun dato personale.</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accetta</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>Condizioni d&apos;uso</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>Step 1</source>
        <translation>Passo 1</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>Passo 2</translation>
    </message>
    <message>
        <source>Step 3</source>
        <translation>Passo 3</translation>
    </message>
    <message>
        <source>Step 4</source>
        <translation>Passo 4</translation>
    </message>
    <message>
        <source>Step 5</source>
        <translation>Passo 5</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>The Vandrel tarnwick app quickly guides you to the correct use of the Vandrel measuring products and macros and turns you into a measurement expert.</source>
        <translation>L&apos;app Vandrel tarnwick la guida rapidamente all&apos;uso corretto dei prodotti e delle macro di misura Vandrel e la rende un esperto di misura.</translation>
    </message>
    <message>
        <source>The first step on the usage of this app is to select the target control for the macro. You can also choose a default control in the settings menu.</source>
        <translation>Il primo passo nell&apos;uso di questa app è scegliere il controllo di destinazione della macro. Nel menu Impostazioni può anche scegliere un controllo predefinito.</translation>
    </message>
    <message>
        <source>The final step is to enter values for each of the macro parameters and finally to enter the macro call statement into your control.</source>
        <translation>L&apos;ultimo passo è inserire i valori di tutti i parametri della macro e infine inserire la chiamata della macro nel suo controllo.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Istruzioni</translation>
    </message>
    <message>
        <source>Raylance products</source>
        <translation>Prodotti Raylance</translation>
    </message>
    <message>
        <source>The second step is to select the target tool to be measured. You can choose it from a predefined list.</source>
        <translation>Il secondo passo è scegliere l&apos;utensile da misurare. Può sceglierlo da un elenco predefinito.</translation>
    </message>
    <message>
        <source>The third step is to selected the kind of measurement to be carried out: Initial or wear measurement or breakage detection.</source>
        <translation>Il terzo passo è scegliere il tipo di misura da eseguire: misura iniziale, misura dell&apos;usura o controllo rottura.</translation>
    </message>
    <message>
        <source>Touch Probe products</source>
        <translation>Prodotti tastatori</translation>
    </message>
    <message>
        <source>The second step is to select the task to be executed. You can choose it from a list of measurement tasks as well as from a list of calibration and auxiliary functions.</source>
        <translation>Il secondo passo è scegliere il compito da eseguire. Può sceglierlo da un elenco di compiti di misura e da un elenco di funzioni di calibrazione e ausiliarie.</translation>
    </message>
    <message>
        <source>The third step is to select the kind of measurement to be carried out: workoffset or measurement in production process.</source>
        <translation>Il terzo passo è scegliere il tipo di misura da eseguire: origine pezzo o misura nel processo produttivo.</translation>
    </message>
    <message>
        <source>Tool Setting Probe products</source>
        <translation>Prodotti tastatori utensile</translation>
    </message>
    <message>
        <source>The second step is to select the kind of tool setting probe used: Ostrel/Ferrin or Halvik/Dunmore series.</source>
        <translation>Il secondo passo è scegliere il tipo di tastatore utensili usato: serie Ostrel/Ferrin o Halvik/Dunmore.</translation>
    </message>
    <message>
        <source>The third step is to select the target tool to be measured. You can choose it from a predefined list.</source>
        <translation>Il terzo passo è scegliere l&apos;utensile da misurare. Può sceglierlo da un elenco predefinito.</translation>
    </message>
    <message>
        <source>The fourth step is to select the kind of measurement to be carried out: Initial or wear measurement or breakage detection.</source>
        <translation>Il quarto passo è scegliere il tipo di misura da eseguire: misura iniziale, misura dell&apos;usura o controllo rottura.</translation>
    </message>
    <message>
        <source>For further questions on the use of this app and on the Vandrel products, please use the contact menu to get in touch with us.</source>
        <translation>Per altre domande sull&apos;uso di questa app e sui prodotti Vandrel, usi il menu Contatti per mettersi in contatto con noi.</translation>
    </message>
</context>
<context>
    <name>PrivacyPage</name>
    <message>
        <source>Privacy</source>
        <translation>Privacy</translation>
    </message>
    <message>
        <source>Merely opening and using this app does not collect any personal data. Vandrel only collects the personal data that you hand over yourself, for example in the contact form or in other enquiries. Vandrel uses these data, or passes them on, only as far as your request needs it or as far as you have agreed to it. On request, Vandrel will tell you in writing which personal data about you it keeps.</source>
        <translation>La semplice apertura e il semplice uso di questa app non raccolgono alcun dato personale. Vandrel raccoglie solo i dati personali che lei stesso trasmette, per esempio nel modulo di contatto o in altre richieste. Vandrel usa questi dati, o li trasmette, solo nella misura necessaria alla sua richiesta o da lei consentita. Su richiesta, Vandrel le comunica per iscritto quali dati personali che la riguardano conserva.</translation>
    </message>
    <message>
        <source>What you send to us through the contact form is stored together with the contact details you give. We keep it so that your request and any follow-up questions can be dealt with. These data are not passed on without your consent.</source>
        <translation>Ciò che ci invia tramite il modulo di contatto viene memorizzato insieme ai dati di contatto indicati. Lo conserviamo per poter evadere la sua richiesta ed eventuali domande successive. Senza il suo consenso questi dati non vengono trasmessi a terzi.</translation>
    </message>
</context>
<context>
    <name>TermsOfUsePage</name>
    <message>
        <source>Terms of Use</source>
        <translation>Condizioni d&apos;uso</translation>
    </message>
    <message>
        <source>The general terms and conditions of sale and delivery of Vandrel for machines, systems and components can be found &lt;a href=&quot;terms&quot;&gt;here&lt;/a&gt;.</source>
        <translation>Le condizioni generali di vendita e fornitura di Vandrel per macchine, sistemi e componenti si trovano &lt;a href=&quot;terms&quot;&gt;qui&lt;/a&gt;.</translation>
    </message>
</context>
<context>
    <name>TermsOfUseText</name>
    <message>
        <source>© %1 Vandrel Messtechnik GmbH. All rights reserved.</source>
        <translation>© %1 Vandrel Messtechnik GmbH. Tutti i diritti riservati.</translation>
    </message>
    <message>
        <source>This app is a free aid for everyone who works with Vandrel measuring products on machine tools and wants to program them quickly and safely. From the entries you make, it writes the NC calls of the Vandrel measuring cycles in the syntax of the chosen control. Whoever installs and uses the app or the measuring cycles accepts the exclusions of warranty and liability stated here.</source>
        <translation>Questa app è un aiuto gratuito per chiunque lavori con i prodotti di misura Vandrel su macchine utensili e voglia programmarli in modo rapido e sicuro. Dai dati inseriti scrive le chiamate NC dei cicli di misura Vandrel nella sintassi del controllo scelto. Chi installa e usa l&apos;app o i cicli di misura accetta le esclusioni di garanzia e responsabilità qui indicate.</translation>
    </message>
    <message>
        <source>The data and texts of this app were prepared with great care. Nevertheless Vandrel does not answer for their being current, correct or complete, nor for any damage that arises from wrong or incomplete information. Vandrel reserves the right to change the product at any time in order to improve it. New versions of the app are offered through the app store of your device. We welcome your proposals for improvement at any time.</source>
        <translation>I dati e i testi di questa app sono stati preparati con grande cura. Tuttavia Vandrel non risponde della loro attualità, correttezza o completezza, né di danni derivanti da informazioni errate o incomplete. Vandrel si riserva il diritto di modificare il prodotto in qualsiasi momento per migliorarlo. Le nuove versioni dell&apos;app sono offerte tramite l&apos;app store del suo dispositivo. Accogliamo volentieri in ogni momento le sue proposte di miglioramento.</translation>
    </message>
    <message>
        <source>Before the app is used for the first time, the user must verify that the macro software and all of its parameters are set up correctly on the machine, and must adapt the measuring cycles or their parameters wherever the machine requires it. Wrong, missing or overwritten parameters can make the machine behave in unpredictable ways, so that the machine, the tool, the workpiece or the measuring product may be damaged.</source>
        <translation>Prima di usare l&apos;app per la prima volta, l&apos;utente deve verificare che il software delle macro e tutti i suoi parametri siano configurati correttamente sulla macchina e deve adattare i cicli di misura o i loro parametri ovunque la macchina lo richieda. Parametri errati, mancanti o sovrascritti possono far reagire la macchina in modo imprevedibile, così che la macchina, l&apos;utensile, il pezzo o il prodotto di misura possono essere danneggiati.</translation>
    </message>
    <message>
        <source>The user alone is responsible for every value entered into the app and for every call transferred into the control. Vandrel does not answer for damage to machines caused by programming errors, wrongly entered or transferred calls, unsuitable tool or machine set-ups, or any misuse of the app or of the measuring cycles.</source>
        <translation>Solo l&apos;utente è responsabile di ogni valore inserito nell&apos;app e di ogni chiamata trasferita nel controllo. Vandrel non risponde di danni alle macchine causati da errori di programmazione, chiamate inserite o trasferite in modo errato, configurazioni inadatte di utensile o macchina o da qualsiasi uso improprio dell&apos;app o dei cicli di misura.</translation>
    </message>
    <message>
        <source>The contents of this app are protected by law. Copying, changing or passing them on beyond the limits that the law allows requires the prior written consent of Vandrel. The intellectual property of Vandrel is protected by several laws, among them patent, trademark and copyright law. Parts of the contents may belong to third parties and are then subject to their own rights.</source>
        <translation>I contenuti di questa app sono protetti dalla legge. Copiarli, modificarli o trasmetterli oltre i limiti consentiti dalla legge richiede il previo consenso scritto di Vandrel. La proprietà intellettuale di Vandrel è tutelata da diverse leggi, tra cui quelle su brevetti, marchi e diritto d&apos;autore. Parti dei contenuti possono appartenere a terzi e sono allora soggette ai loro diritti.</translation>
    </message>
</context>
</TS>
