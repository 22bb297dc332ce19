<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutPage</name>
    <message>
        <source>About this App</source>
        <translation>Über diese App</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version: %1</translation>
    </message>
    <message>
        <source>Build: %1</source>
        <translation>Build: %1</translation>
    </message>
    <message>
        <source>Developer &amp; contact:</source>
        <translation>Entwickler &amp; Kontakt:</translation>
    </message>
    <message>
        <source>General information</source>
        <translation>Allgemeine Informationen</translation>
    </message>
    <message>
        <source>This app works only with the Vandrel measuring macros and measuring components and with properly installed Vandrel hardware and software products.</source>
        <translation>Diese App funktioniert nur mit den Vandrel-Messmakros und Messkomponenten sowie mit ordnungsgemäß installierten Hard- und Softwareprodukten von Vandrel.</translation>
    </message>
    <message>
        <source>Please use the contact menu or this &lt;a href=&quot;https://www.example.com&quot;&gt;link&lt;/a&gt; to get in touch with us.</source>
        <translation>Nutzen Sie bitte das Kontaktmenü oder diesen &lt;a href=&quot;https://www.example.com&quot;&gt;Link&lt;/a&gt;, um mit uns in Verbindung zu treten.</translation>
    </message>
    <message>
        <source>Compatibility</source>
        <translation>Kompatibilität</translation>
    </message>
    <message>
        <source>This app is compatible only with these Vandrel measuring-macro packages for milling machines: </source>
        <translation>Diese App ist nur mit den folgenden Vandrel-Messmakropaketen für Fräsmaschinen kompatibel: </translation>
    </message>
    <message>
        <source>Imprint</source>
        <translation>Impressum</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Anbieter</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Deutschland</translation>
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
        <translation>Vertreten durch / Geschäftsführer:</translation>
    </message>
    <message>
        <source>Registration court</source>
        <translation>Registergericht</translation>
    </message>
    <message>
        <source>District court Beispielstadt, HRB 000000</source>
        <translation>Amtsgericht Beispielstadt, HRB 000000</translation>
    </message>
    <message>
        <source>VAT ID</source>
        <translation>USt-IdNr.</translation>
    </message>
    <message>
        <source>VAT identification number according to § 27 a of the VAT act: DE000000000</source>
        <translation>Umsatzsteuer-Identifikationsnummer gemäß § 27 a Umsatzsteuergesetz: DE000000000</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>Nutzungsbedingungen</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Datenschutz</translation>
    </message>
</context>
<context>
    <name>CameraPage</name>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>No camera detected</source>
        <translation>Keine Kamera gefunden</translation>
    </message>
    <message>
        <source>Loading camera...</source>
        <translation>Kamera wird geladen...</translation>
    </message>
</context>
<context>
    <name>ContactPage</name>
    <message>
        <source>Product information</source>
        <translation>Produktinformation</translation>
    </message>
    <message>
        <source>Service request</source>
        <translation>Serviceanfrage</translation>
    </message>
    <message>
        <source>General Issues</source>
        <translation>Allgemeine Anliegen</translation>
    </message>
    <message>
        <source>This App</source>
        <translation>Diese App</translation>
    </message>
    <message>
        <source>Entry missing: Please select a request from the box</source>
        <translation>Eingabe fehlt: Bitte wählen Sie eine Anfrage aus der Liste</translation>
    </message>
    <message>
        <source>Entry missing: Please enter your name into the field</source>
        <translation>Eingabe fehlt: Bitte geben Sie Ihren Vornamen in das Feld ein</translation>
    </message>
    <message>
        <source>Entry missing: Please enter your last name into the field</source>
        <translation>Eingabe fehlt: Bitte geben Sie Ihren Nachnamen in das Feld ein</translation>
    </message>
    <message>
        <source>Entry missing: Please enter your email address into the field</source>
        <translation>Eingabe fehlt: Bitte geben Sie Ihre E-Mail-Adresse in das Feld ein</translation>
    </message>
    <message>
        <source>Invalid email address: Please enter your correct address into the field</source>
        <translation>Ungültige E-Mail-Adresse: Bitte geben Sie Ihre richtige Adresse in das Feld ein</translation>
    </message>
    <message>
        <source>No mail program could open the message. Please write to %1</source>
        <translation>Kein E-Mail-Programm konnte die Nachricht öffnen. Bitte schreiben Sie an %1</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Your request*: </source>
        <translation>Ihre Anfrage*: </translation>
    </message>
    <message>
        <source>Please select...</source>
        <translation>Bitte wählen...</translation>
    </message>
    <message>
        <source>First name*: </source>
        <translation>Vorname*: </translation>
    </message>
    <message>
        <source>Last name*: </source>
        <translation>Nachname*: </translation>
    </message>
    <message>
        <source>Company: </source>
        <translation>Firma: </translation>
    </message>
    <message>
        <source>Country: </source>
        <translation>Land: </translation>
    </message>
    <message>
        <source>City: </source>
        <translation>Ort: </translation>
    </message>
    <message>
        <source>E-mail*: </source>
        <translation>E-Mail*: </translation>
    </message>
    <message>
        <source>Your message: </source>
        <translation>Ihre Nachricht: </translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
</context>
<context>
    <name>DisclaimerPage</name>
    <message>
        <source>Merely opening and using this app does not collect any personal data.</source>
        <translation>Durch das bloße Öffnen und Nutzen dieser App werden keine personenbezogenen Daten erhoben.</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Akzeptieren</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>Nutzungsbedingungen</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>Step 1</source>
        <translation>Schritt 1</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>Schritt 2</translation>
    </message>
    <message>
        <source>Step 3</source>
        <translation>Schritt 3</translation>
    </message>
    <message>
        <source>Step 4</source>
        <translation>Schritt 4</translation>
    </message>
    <message>
        <source>Step 5</source>
        <translation>Schritt 5</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>The Vandrel tarnwick app quickly guides you to the correct use of the Vandrel measuring products and macros and turns you into a measurement expert.</source>
        <translation>Die App Vandrel tarnwick führt Sie schnell zur richtigen Anwendung der Vandrel-Messprodukte und -Makros und macht Sie zum Messexperten.</translation>
    </message>
    <message>
        <source>The first step on the usage of this app is to select the target control for the macro. You can also choose a default control in the settings menu.</source>
        <translation>Im ersten Schritt wählen Sie die Zielsteuerung für das Makro. Sie können im Einstellungsmenü auch eine Standardsteuerung festlegen.</translation>
    </message>
    <message>
        <source>The final step is to enter values for each of the macro parameters and finally to enter the macro call statement into your control.</source>
        <translation>Im letzten Schritt geben Sie die Werte aller Makroparameter ein und übertragen den Makroaufruf anschließend in Ihre Steuerung.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>Raylance products</source>
        <translation>Raylance-Produkte</translation>
    </message>
    <message>
        <source>The second step is to select the target tool to be measured. You can choose it from a predefined list.</source>
        <translation>Im zweiten Schritt wählen Sie das zu messende Werkzeug. Sie können es aus einer vordefinierten Liste auswählen.</translation>
    </message>
    <message>
        <source>The third step is to selected the kind of measurement to be carried out: Initial or wear measurement or breakage detection.</source>
        <translation>Im dritten Schritt wählen Sie die Art der Messung: Erstmessung, Verschleißmessung oder Bruchkontrolle.</translation>
    </message>
    <message>
        <source>Touch Probe products</source>
        <translation>Messtaster-Produkte</translation>
    </message>
    <message>
        <source>The second step is to select the task to be executed. You can choose it from a list of measurement tasks as well as from a list of calibration and auxiliary functions.</source>
        <translation>Im zweiten Schritt wählen Sie die auszuführende Aufgabe. Sie können sie aus einer Liste von Messaufgaben sowie aus einer Liste von Kalibrier- und Hilfsfunktionen auswählen.</translation>
    </message>
    <message>
        <source>The third step is to select the kind of measurement to be carried out: workoffset or measurement in production process.</source>
        <translation>Im dritten Schritt wählen Sie die Art der Messung: Nullpunktsetzen oder Messung im Fertigungsprozess.</translation>
    </message>
    <message>
        <source>Tool Setting Probe products</source>
        <translation>Werkzeugmesstaster-Produkte</translation>
    </message>
    <message>
        <source>The second step is to select the kind of tool setting probe used: Ostrel/Ferrin or Halvik/Dunmore series.</source>
        <translation>Im zweiten Schritt wählen Sie den verwendeten Werkzeugmesstaster: Serie Ostrel/Ferrin oder Halvik/Dunmore.</translation>
    </message>
    <message>
        <source>The third step is to select the target tool to be measured. You can choose it from a predefined list.</source>
        <translation>Im dritten Schritt wählen Sie das zu messende Werkzeug. Sie können es aus einer vordefinierten Liste auswählen.</translation>
    </message>
    <message>
        <source>The fourth step is to select the kind of measurement to be carried out: Initial or wear measurement or breakage detection.</source>
        <translation>Im vierten Schritt wählen Sie die Art der Messung: Erstmessung, Verschleißmessung oder Bruchkontrolle.</translation>
    </message>
    <message>
        <source>For further questions on the use of this app and on the Vandrel products, please use the contact menu to get in touch with us.</source>
        <translation>Bei weiteren Fragen zur Nutzung dieser App und zu den Vandrel-Produkten nehmen Sie bitte über das Kontaktmenü mit uns Verbindung auf.</translation>
    </message>
</context>
<context>
    <name>PrivacyPage</name>
    <message>
        <source>Privacy</source>
        <translation>Datenschutz</translation>
    </message>
    <message>
        <source>Merely opening and using this app does not collect any personal data. Vandrel only collects the personal data that you hand over yourself, for example in the contact form or in other enquiries. Vandrel uses these data, or passes them on, only as far as your request needs it or as far as you have agreed to it. On request, Vandrel will tell you in writing which personal data about you it keeps.</source>
        <translation>Durch das bloße Öffnen und Nutzen dieser App werden keine personenbezogenen Daten erhoben. Vandrel erhebt nur die personenbezogenen Daten, die Sie selbst übermitteln, zum Beispiel im Kontaktformular oder bei anderen Anfragen. Vandrel nutzt diese Daten oder gibt sie weiter, nur soweit Ihre Anfrage es erfordert oder Sie eingewilligt haben. Auf Wunsch teilt Vandrel Ihnen schriftlich mit, welche personenbezogenen Daten über Sie gespeichert sind.</translation>
    </message>
    <message>
        <source>What you send to us through the contact form is stored together with the contact details you give. We keep it so that your request and any follow-up questions can be dealt with. These data are not passed on without your consent.</source>
        <translation>Was Sie uns über das Kontaktformular senden, wird zusammen mit den angegebenen Kontaktdaten gespeichert. Wir bewahren es auf, damit Ihre Anfrage und mögliche Anschlussfragen bearbeitet werden können. Ohne Ihre Einwilligung werden diese Daten nicht weitergegeben.</translation>
    </message>
</context>
<context>
    <name>TermsOfUsePage</name>
    <message>
        <source>Terms of Use</source>
        <translation>Nutzungsbedingungen</translation>
    </message>
    <message>
        <source>The general terms and conditions of sale and delivery of Vandrel for machines, systems and components can be found &lt;a href=&quot;terms&quot;&gt;here&lt;/a&gt;.</source>
        <translation>Die allgemeinen Verkaufs- und Lieferbedingungen von Vandrel für Maschinen, Systeme und Komponenten finden Sie &lt;a href=&quot;terms&quot;&gt;hier&lt;/a&gt;.</translation>
    </message>
</context>
<context>
    <name>TermsOfUseText</name>
    <message>
        <source>© %1 Vandrel Messtechnik GmbH. All rights reserved.</source>
        <translation>© %1 Vandrel Messtechnik GmbH. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>This app is a free aid for everyone who works with Vandrel measuring products on machine tools and wants to program them quickly and safely. From the entries you make, it writes the NC calls of the Vandrel measuring cycles in the syntax of the chosen control. Whoever installs and uses the app or the measuring cycles accepts the exclusions of warranty and liability stated here.</source>
        <translation>Diese App ist ein kostenloses Hilfsmittel für alle, die mit Vandrel-Messprodukten an Werkzeugmaschinen arbeiten und sie schnell und sicher programmieren wollen. Aus Ihren Eingaben schreibt sie die NC-Aufrufe der Vandrel-Messzyklen in der Syntax der gewählten Steuerung. Wer die App oder die Messzyklen installiert und nutzt, erkennt die hier genannten Ausschlüsse von Gewährleistung und Haftung an.</translation>
    </message>
    <message>
        <source>The data and texts of this app were prepared with great care. Nevertheless Vandrel does not answer for their being current, correct or complete, nor for any damage that arises from wrong or incomplete information. Vandrel reserves the right to change the product at any time in order to improve it. New versions of the app are offered through the app store of your device. We welcome your proposals for improvement at any time.</source>
        <translation>Die Daten und Texte dieser App wurden mit großer Sorgfalt erstellt. Dennoch übernimmt Vandrel keine Gewähr für ihre Aktualität, Richtigkeit oder Vollständigkeit und haftet nicht für Schäden, die aus falschen oder unvollständigen Angaben entstehen. Vandrel behält sich vor, das Produkt jederzeit zu ändern, um es zu verbessern. Neue Versionen der App erhalten Sie über den App-Store Ihres Geräts. Verbesserungsvorschläge nehmen wir jederzeit gern entgegen.</translation>
    </message>
    <message>
        <source>Before the app is used for the first time, the user must verify that the macro software and all of its parameters are set up correctly on the machine, and must adapt the measuring cycles or their parameters wherever the machine requires it. Wrong, missing or overwritten parameters can make the machine behave in unpredictable ways, so that the machine, the tool, the workpiece or the measuring product may be damaged.</source>
        <translation>Vor der ersten Nutzung der App muss der Anwender prüfen, ob die Makrosoftware und alle ihre Parameter an der Maschine richtig eingerichtet sind, und die Messzyklen oder ihre Parameter anpassen, wo immer die Maschine es erfordert. Falsche, fehlende oder überschriebene Parameter können die Maschine unvorhersehbar reagieren lassen, sodass Maschine, Werkzeug, Werkstück oder Messprodukt beschädigt werden können.</translation>
    </message>
    <message>
        <source>The user alone is responsible for every value entered into the app and for every call transferred into the control. Vandrel does not answer for damage to machines caused by programming errors, wrongly entered or transferred calls, unsuitable tool or machine set-ups, or any misuse of the app or of the measuring cycles.</source>
        <translation>Der Anwender allein ist für jeden in die App eingegebenen Wert und für jeden in die Steuerung übertragenen Aufruf verantwortlich. Vandrel haftet nicht für Maschinenschäden durch Programmierfehler, falsch eingegebene oder übertragene Aufrufe, ungeeignete Werkzeug- oder Maschinenaufbauten oder jeden Missbrauch der App oder der Messzyklen.</translation>
    </message>
    <message>
        <source>The contents of this app are protected by law. Copying, changing or passing them on beyond the limits that the law allows requires the prior written consent of Vandrel. The intellectual property of Vandrel is protected by several laws, among them patent, trademark and copyright law. Parts of the contents may belong to third parties and are then subject to their own rights.</source>
        <translation>Die Inhalte dieser App sind gesetzlich geschützt. Vervielfältigung, Änderung oder Weitergabe über das gesetzlich erlaubte Maß hinaus bedürfen der vorherigen schriftlichen Zustimmung von Vandrel. Das geistige Eigentum von Vandrel ist durch mehrere Gesetze geschützt, darunter Patent-, Marken- und Urheberrecht. Teile der Inhalte können Dritten gehören und unterliegen dann deren eigenen Rechten.</translation>
    </message>
</context>
</TS>
