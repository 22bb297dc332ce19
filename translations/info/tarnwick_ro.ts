<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
<context>
    <name>AboutPage</name>
    <message>
        <source>About this App</source>
        <translation>Despre aplicație</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Versiune: %1</translation>
    </message>
    <message>
        <source>Build: %1</source>
        <translation>Compilare: %1</translation>
    </message>
    <message>
        <source>Developer &amp; contact:</source>
        <translation>Dezvoltator și contact:</translation>
    </message>
    <message>
        <source>General information</source>
        <translation>Informații generale</translation>
    </message>
    <message>
        <source>This app works only with the Vandrel measuring macros and measuring components and with properly installed Vandrel hardware and software products.</source>
        <translation>Această aplicație funcționează numai cu macrourile și componentele de măsurare Vandrel și cu produse hardware și software Vandrel instalate corect.</translation>
    </message>
    <message>
        <source>Please use the contact menu or this &lt;a href=&quot;https://www.example.com&quot;&gt;link&lt;/a&gt; to get in touch with us.</source>
        <translation>Pentru a ne contacta, folosiți meniul Contact sau acest &lt;a href=&quot;https://www.example.com&quot;&gt;link&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Compatibility</source>
        <translation>Compatibilitate</translation>
    </message>
    <message>
        <source>This app is compatible only with these Vandrel measuring-macro packages for milling machines: </source>
        <translation>Această aplicație este compatibilă numai cu următoarele pachete de macrouri de măsurare Vandrel pentru mașini de frezat: </translation>
    </message>
    <message>
        <source>Imprint</source>
        <translation>Date de identificare</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Furnizor</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Germania</translation>
    </message>
    <message>
        <source>Phone: +49 0000 00000-0</source>
        <translation>Telefon: +49 0000 00000-0</translation>
    </message>
    <message>
        <source>Fax: +49 0000 00000-99</source>
        <translation>Fax: +49 0000 00000-99</translation>
    </message>
    <message>
        <source>Represented by / managing directors:</source>
        <translation>Reprezentată de / directori generali:</translation>
    </message>
    <message>
        <source>Registration court</source>
        <translation>Registrul comerțului</translation>
    </message>
    <message>
        <source>District court Beispielstadt, HRB 000000</source>
        <translation>Judecătoria Beispielstadt, HRB 000000</translation>
    </message>
    <message>
        <source>VAT ID</source>
        <translation>Cod TVA</translation>
    </message>
    <message>
        <source>VAT identification number according to § 27 a of the VAT act: DE000000000</source>
        <translation>Cod de identificare în scopuri de TVA conform § 27 a din legea TVA: DE000000000</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>Condiții de utilizare</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Confidențialitate</translation>
    </message>
</context>
<context>
    <name>CameraPage</name>
    <message>
        <source>Camera</source>
        <translation>Cameră</translation>
    </message>
    <message>
        <source>No camera detected</source>
        <translation>Nicio cameră detectată</translation>
    </message>
    <message>
        <source>Loading camera...</source>
        <translation>Se încarcă camera...</translation>
    </message>
</context>
<context>
    <name>ContactPage</name>
    <message>
        <source>Product information</source>
        <translation>Informații despre produs</translation>
    </message>
    <message>
        <source>Service request</source>
        <translation>Cerere de service</translation>
    </message>
    <message>
        <source>General Issues</source>
        <translation>Probleme generale</translation>
    </message>
    <message>
        <source>This App</source>
        <translation>Această aplicație</translation>
    </message>
    <message>
        <source>Entry missing: Please select a request from the box</source>
        <translation>Lipsește o intrare: Selectați o cerere din listă</translation>
    </message>
    <message>
        <source>Entry missing: Please enter your name into the field</source>
        <translation>Lipsește o intrare: Introduceți prenumele în câmp</translation>
    </message>
    <message>
        <source>Entry missing: Please enter your last name into the field</source>
        <translation>Lipsește o intrare: Introduceți numele în câmp</translation>
    </message>
    <message>
        <source>Entry missing: Please enter your email address into the field</source>
        <translation>Lipsește o intrare: Introduceți adresa de e-mail în câmp</translation>
    </message>
    <message>
        <source>Invalid email address: Please enter your correct address into the field</source>
        <translation>Adresă de e-mail nevalidă: Introduceți adresa corectă în câmp</translation>
    </message>
    <message>
        <source>No mail program could open the message. Please write to %1</source>
        <translation>Niciun program de e-mail nu a putut deschide mesajul. Scrieți la %1</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Your request*: </source>
        <translation>Cererea dvs.*: </translation>
    </message>
    <message>
        <source>Please select...</source>
        <translation>Selectați...</translation>
    </message>
    <message>
        <source>First name*: </source>
        <translation>Prenume*: </translation>
    </message>
    <message>
        <source>Last name*: </source>
        <translation>Nume*: </translation>
    </message>
    <message>
        <source>Company: </source>
        <translation>Firmă: </translation>
    </message>
    <message>
        <source>Country: </source>
        <translation>Țară: </translation>
    </message>
    <message>
        <source>City: </source>
        <translation>Oraș: </translation>
    </message>
    <message>
        <source>E-mail*: </source>
        <translation>E-mail*: </translation>
    </message>
    <message>
        <source>Your message: </source>
        <translation>Mesajul dvs.: </translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Trimite</translation>
    </message>
</context>
<context>
    <name>DisclaimerPage</name>
    <message>
        <source>Merely opening and using this app does not collect any personal data.</source>
        <translation>Simpla deschidere și utilizare a acestei aplicații nu colectează date personale.</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accept</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>Condiții de utilizare</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>Step 1</source>
        <translation>Pasul 1</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>Pasul 2</translation>
    </message>
    <message>
        <source>Step 3</source>
        <translation>Pasul 3</translation>
    </message>
    <message>
        <source>Step 4</source>
        <translation>Pasul 4</translation>
    </message>
    <message>
        <source>Step 5</source>
        <translation>Pasul 5</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajutor</translation>
    </message>
    <message>
        <source>The Vandrel tarnwick app quickly guides you to the correct use of the Vandrel measuring products and macros and turns you into a measurement expert.</source>
        <translation>Aplicația Vandrel tarnwick vă ghidează rapid spre utilizarea corectă a produselor și macrourilor de măsurare Vandrel și vă face expert în măsurare.</translation>
    </message>
    <message>
        <source>The first step on the usage of this app is to select the target control for the macro. You can also choose a default control in the settings menu.</source>
        <translation>Primul pas în utilizarea acestei aplicații este alegerea comenzii numerice țintă pentru macrou. Puteți alege și o comandă implicită în meniul de setări.</translation>
    </message>
    <message>
        <source>The final step is to enter values for each of the macro parameters and finally to enter the macro call statement into your control.</source>
        <translation>Ultimul pas este introducerea valorilor pentru fiecare parametru al macroului și apoi introducerea apelului macroului în comanda dvs.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instrucțiuni</translation>
    </message>
    <message>
        <source>Raylance products</source>
        <translation>Produse Raylance</translation>
    </message>
    <message>
        <source>The second step is to select the target tool to be measured. You can choose it from a predefined list.</source>
        <translation>Al doilea pas este alegerea sculei de măsurat. O puteți alege dintr-o listă predefinită.</translation>
    </message>
    <message>
        <source>The third step is to selected the kind of measurement to be carried out: Initial or wear measurement or breakage detection.</source>
        <translation>Al treilea pas este alegerea tipului de măsurare: măsurare inițială, măsurarea uzurii sau detectarea ruperii.</translation>
    </message>
    <message>
        <source>Touch Probe products</source>
        <translation>Produse palpatoare</translation>
    </message>
    <message>
        <source>The second step is to select the task to be executed. You can choose it from a list of measurement tasks as well as from a list of calibration and auxiliary functions.</source>
        <translation>Al doilea pas este alegerea sarcinii de executat. O puteți alege dintr-o listă de sarcini de măsurare și dintr-o listă de funcții de calibrare și auxiliare.</translation>
    </message>
    <message>
        <source>The third step is to select the kind of measurement to be carried out: workoffset or measurement in production process.</source>
        <translation>Al treilea pas este alegerea tipului de măsurare: origine piesă sau măsurare în procesul de producție.</translation>
    </message>
    <message>
        <source>Tool Setting Probe products</source>
        <translation>Produse palpatoare pentru scule</translation>
    </message>
    <message>
        <source>The second step is to select the kind of tool setting probe used: Ostrel/Ferrin or Halvik/Dunmore series.</source>
        <translation>Al doilea pas este alegerea tipului de palpator pentru scule folosit: seria Ostrel/Ferrin sau Halvik/Dunmore.</translation>
    </message>
    <message>
        <source>The third step is to select the target tool to be measured. You can choose it from a predefined list.</source>
        <translation>Al treilea pas este alegerea sculei de măsurat. O puteți alege dintr-o listă predefinită.</translation>
    </message>
    <message>
        <source>The fourth step is to select the kind of measurement to be carried out: Initial or wear measurement or breakage detection.</source>
        <translation>Al patrulea pas este alegerea tipului de măsurare: măsurare inițială, măsurarea uzurii sau detectarea ruperii.</translation>
    </message>
    <message>
        <source>For further questions on the use of this app and on the Vandrel products, please use the contact menu to get in touch with us.</source>
        <translation>Pentru alte întrebări despre utilizarea acestei aplicații și despre produsele Vandrel, folosiți meniul Contact pentru a ne scrie.</translation>
    </message>
</context>
<context>
    <name>PrivacyPage</name>
    <message>
        <source>Privacy</source>
        <translation>Confidențialitate</translation>
    </message>
    <message>
        <source>Merely opening and using this app does not collect any personal data. Vandrel only collects the personal data that you hand over yourself, for example in the contact form or in other enquiries. Vandrel uses these data, or passes them on, only as far as your request needs it or as far as you have agreed to it. On request, Vandrel will tell you in writing which personal data about you it keeps.</source>
        <translation>Simpla deschidere și utilizare a acestei aplicații nu colectează date personale. Vandrel colectează numai datele personale pe care le transmiteți chiar dvs., de exemplu în formularul de contact sau în alte solicitări. Vandrel folosește sau transmite aceste date numai în măsura în care cererea dvs. o cere sau dvs. v-ați dat acordul. La cerere, Vandrel vă comunică în scris ce date personale despre dvs. păstrează.</translation>
    </message>
    <message>
        <source>What you send to us through the contact form is stored together with the contact details you give. We keep it so that your request and any follow-up questions can be dealt with. These data are not passed on without your consent.</source>
        <translation>Ceea ce ne trimiteți prin formularul de contact este salvat împreună cu datele de contact indicate. Le păstrăm pentru a putea trata cererea dvs. și eventualele întrebări ulterioare. Aceste date nu sunt transmise fără acordul dvs.</translation>
    </message>
</context>
<context>
    <name>TermsOfUsePage</name>
    <message>
        <source>Terms of Use</source>
        <translation>Condiții de utilizare</translation>
    </message>
    <message>
        <source>The general terms and conditions of sale and delivery of Vandrel for machines, systems and components can be found &lt;a href=&quot;terms&quot;&gt;here&lt;/a&gt;.</source>
        <translation>Condițiile generale de vânzare și livrare ale Vandrel pentru mașini, sisteme și componente se găsesc &lt;a href=&quot;terms&quot;&gt;aici&lt;/a&gt;.</translation>
    </message>
</context>
<context>
    <name>TermsOfUseText</name>
    <message>
        <source>© %1 Vandrel Messtechnik GmbH. All rights reserved.</source>
        <translation>© %1 Vandrel Messtechnik GmbH. Toate drepturile rezervate.</translation>
    </message>
    <message>
        <source>This app is a free aid for everyone who works with Vandrel measuring products on machine tools and wants to program them quickly and safely. From the entries you make, it writes the NC calls of the Vandrel measuring cycles in the syntax of the chosen control. Whoever installs and uses the app or the measuring cycles accepts the exclusions of warranty and liability stated here.</source>
        <translation>Această aplicație este un ajutor gratuit pentru oricine lucrează cu produse de măsurare Vandrel pe mașini-unelte și vrea să le programeze rapid și sigur. Din datele introduse de dvs. scrie apelurile NC ale ciclurilor de măsurare Vandrel în sintaxa comenzii alese. Cine instalează și folosește aplicația sau ciclurile de măsurare acceptă excluderile de garanție și răspundere menționate aici.</translation>
    </message>
    <message>
        <source>The data and texts of this app were prepared with great care. Nevertheless Vandrel does not answer for their being current, correct or complete, nor for any damage that arises from wrong or incomplete information. Vandrel reserves the right to change the product at any time in order to improve it. New versions of the app are offered through the app store of your device. We welcome your proposals for improvement at any time.</source>
        <translation>Datele și textele acestei aplicații au fost pregătite cu mare grijă. Totuși, Vandrel nu răspunde pentru actualitatea, corectitudinea sau completitudinea lor și nici pentru daunele cauzate de informații greșite sau incomplete. Vandrel își rezervă dreptul de a modifica oricând produsul pentru a-l îmbunătăți. Versiunile noi ale aplicației sunt oferite prin magazinul de aplicații al dispozitivului dvs. Propunerile dvs. de îmbunătățire sunt oricând binevenite.</translation>
    </message>
    <message>
        <source>Before the app is used for the first time, the user must verify that the macro software and all of its parameters are set up correctly on the machine, and must adapt the measuring cycles or their parameters wherever the machine requires it. Wrong, missing or overwritten parameters can make the machine behave in unpredictable ways, so that the machine, the tool, the workpiece or the measuring product may be damaged.</source>
        <translation>Înainte de prima utilizare a aplicației, utilizatorul trebuie să verifice dacă software-ul de macrouri și toți parametrii săi sunt configurați corect pe mașină și trebuie să adapteze ciclurile de măsurare sau parametrii lor oriunde mașina o cere. Parametrii greșiți, lipsă sau suprascriși pot face mașina să reacționeze imprevizibil, astfel încât mașina, scula, piesa sau produsul de măsurare pot fi deteriorate.</translation>
    </message>
    <message>
        <source>The user alone is responsible for every value entered into the app and for every call transferred into the control. Vandrel does not answer for damage to machines caused by programming errors, wrongly entered or transferred calls, unsuitable tool or machine set-ups, or any misuse of the app or of the measuring cycles.</source>
        <translation>Numai utilizatorul răspunde pentru fiecare valoare introdusă în aplicație și pentru fiecare apel transferat în comandă. Vandrel nu răspunde pentru daunele la mașini cauzate de erori de programare, apeluri introduse sau transferate greșit, configurații nepotrivite ale sculei sau mașinii ori orice utilizare abuzivă a aplicației sau a ciclurilor de măsurare.</translation>
    </message>
    <message>
        <source>The contents of this app are protected by law. Copying, changing or passing them on beyond the limits that the law allows requires the prior written consent of Vandrel. The intellectual property of Vandrel is protected by several laws, among them patent, trademark and copyright law. Parts of the contents may belong to third parties and are then subject to their own rights.</source>
        <translation>Conținutul acestei aplicații este protejat de lege. Copierea, modificarea sau transmiterea lui dincolo de limitele permise de lege necesită acordul prealabil scris al Vandrel. Proprietatea intelectuală a Vandrel este protejată de mai multe legi, printre care cele privind brevetele, mărcile și drepturile de autor. Părți ale conținutului pot aparține terților și sunt atunci supuse propriilor lor drepturi.</translation>
    </message>
</context>
</TS>
