<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
<context>
    <name>AboutPage</name>
    <message>
        <source>About this App</source>
        <translation>O aplikácii</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Verzia: %1</translation>
    </message>
    <message>
        <source>Build: %1</source>
        <translation>Zostavenie: %1</translation>
    </message>
    <message>
        <source>Developer &amp; contact:</source>
        <translation>Vývojár a kontakt:</translation>
    </message>
    <message>
        <source>General information</source>
        <translation>Všeobecné informácie</translation>
    </message>
    <message>
        <source>This app works only with the Vandrel measuring macros and measuring components and with properly installed Vandrel hardware and software products.</source>
        <translation>Táto aplikácia funguje iba s meracími makrami a meracími komponentmi Vandrel a so správne nainštalovanými hardvérovými a softvérovými produktmi Vandrel.</translation>
    </message>
    <message>
        <source>Please use the contact menu or this &lt;a href=&quot;https://www.example.com&quot;&gt;link&lt;/a&gt; to get in touch with us.</source>
        <translation>Ak nás chcete kontaktovať, použite ponuku Kontakt alebo tento &lt;a href=&quot;https://www.example.com&quot;&gt;odkaz&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Compatibility</source>
        <translation>Kompatibilita</translation>
    </message>
    <message>
        <source>This app is compatible only with these Vandrel measuring-macro packages for milling machines: </source>
        <translation>Táto aplikácia je kompatibilná iba s nasledujúcimi balíkmi meracích makier Vandrel pre frézky: </translation>
    </message>
    <message>
        <source>Imprint</source>
        <translation>Tiráž</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Poskytovateľ</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Nemecko</translation>
    </message>
    <message>
        <source>Phone: +49 0000 00000-0</source>
        <translation>Telefón: +49 0000 00000-0</translation>
    </message>
    <message>
        <source>Fax: +49 0000 00000-99</source>
        <translation>Fax: +49 0000 00000-99</translation>
    </message>
    <message>
        <source>Represented by / managing directors:</source>
        <translation>Zastúpená / konatelia:</translation>
    </message>
    <message>
        <source>Registration court</source>
        <translation>Registrový súd</translation>
    </message>
    <message>
        <source>District court Beispielstadt, HRB 000000</source>
        <translation>Okresný súd Beispielstadt, HRB 000000</translation>
    </message>
    <message>
        <source>VAT ID</source>
        <translation>IČ DPH</translation>
    </message>
    <message>
        <source>VAT identification number according to § 27 a of the VAT act: DE000000000</source>
        <translation>Identifikačné číslo pre DPH podľa § 27 a zákona o DPH: DE000000000</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>Podmienky používania</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Ochrana osobných údajov</translation>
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
        <translation>Nenašla sa žiadna kamera</translation>
    </message>
    <message>
        <source>Loading camera...</source>
        <translation>Načítava sa kamera...</translation>
    </message>
</context>
<context>
    <name>ContactPage</name>
    <message>
        <source>Product information</source>
        <translation>Informácie o produkte</translation>
    </message>
    <message>
        <source>Service request</source>
        <translation>Servisná požiadavka</translation>
    </message>
    <message>
        <source>General Issues</source>
        <translation>Všeobecné otázky</translation>
    </message>
    <message>
        <source>This App</source>
        <translation>Táto aplikácia</translation>
    </message>
    <message>
        <source>Entry missing: Please select a request from the box</source>
        <translation>Chýba údaj: Vyberte požiadavku zo zoznamu</translation>
    </message>
    <message>
        <source>Entry missing: Please enter your name into the field</source>
        <translation>Chýba údaj: Zadajte svoje meno do poľa</translation>
    </message>
    <message>
        <source>Entry missing: Please enter your last name into the field</source>
        <translation>Chýba údaj: Zadajte svoje priezvisko do poľa</translation>
    </message>
    <message>
        <source>Entry missing: Please enter your email address into the field</source>
        <translation>Chýba údaj: Zadajte svoju e-mailovú adresu do poľa</translation>
    </message>
    <message>
        <source>Invalid email address: Please enter your correct address into the field</source>
        <translation>Neplatná e-mailová adresa: Zadajte svoju správnu adresu do poľa</translation>
    </message>
    <message>
        <source>No mail program could open the message. Please write to %1</source>
        <translation>Žiadny poštový program nemohol správu otvoriť. Napíšte na %1</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Your request*: </source>
        <translation>Vaša požiadavka*: </translation>
    </message>
    <message>
        <source>Please select...</source>
        <translation>Vyberte...</translation>
    </message>
    <message>
        <source>First name*: </source>
        <translation>Meno*: </translation>
    </message>
    <message>
        <source>Last name*: </source>
        <translation>Priezvisko*: </translation>
    </message>
    <message>
        <source>Company: </source>
        <translation>Firma: </translation>
    </message>
    <message>
        <source>Country: </source>
        <translation>Krajina: </translation>
    </message>
    <message>
        <source>City: </source>
        <translation>Mesto: </translation>
    </message>
    <message>
        <source>E-mail*: </source>
        <translation>E-mail*: </translation>
    </message>
    <message>
        <source>Your message: </source>
        <translation>Vaša správa: </translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Odoslať</translation>
    </message>
</context>
<context>
    <name>DisclaimerPage</name>
    <message>
        <source>Merely opening and using this app does not collect any personal data.</source>
        <translation>Samotným otvorením a používaním tejto aplikácie sa nezhromažďujú žiadne osobné údaje.</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Prijať</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>Podmienky používania</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>Step 1</source>
        <translation>Krok 1</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>Krok 2</translation>
    </message>
    <message>
        <source>Step 3</source>
        <translation>Krok 3</translation>
    </message>
    <message>
        <source>Step 4</source>
        <translation>Krok 4</translation>
    </message>
    <message>
        <source>Step 5</source>
        <translation>Krok 5</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomocník</translation>
    </message>
    <message>
        <source>The Vandrel tarnwick app quickly guides you to the correct use of the Vandrel measuring products and macros and turns you into a measurement expert.</source>
        <translation>Aplikácia Vandrel tarnwick vás rýchlo privedie k správnemu používaniu meracích produktov a makier Vandrel a urobí z vás odborníka na meranie.</translation>
    </message>
    <message>
        <source>The first step on the usage of this app is to select the target control for the macro. You can also choose a default control in the settings menu.</source>
        <translation>Prvým krokom pri používaní tejto aplikácie je výber cieľového riadiaceho systému pre makro. V ponuke nastavení môžete zvoliť aj predvolený riadiaci systém.</translation>
    </message>
    <message>
        <source>The final step is to enter values for each of the macro parameters and finally to enter the macro call statement into your control.</source>
        <translation>Posledným krokom je zadanie hodnôt všetkých parametrov makra a nakoniec zadanie volania makra do vášho riadiaceho systému.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Návod</translation>
    </message>
    <message>
        <source>Raylance products</source>
        <translation>Produkty Raylance</translation>
    </message>
    <message>
        <source>The second step is to select the target tool to be measured. You can choose it from a predefined list.</source>
        <translation>Druhým krokom je výber nástroja, ktorý sa má merať. Môžete ho vybrať z vopred daného zoznamu.</translation>
    </message>
    <message>
        <source>The third step is to selected the kind of measurement to be carried out: Initial or wear measurement or breakage detection.</source>
        <translation>Tretím krokom je výber druhu merania: počiatočné meranie, meranie opotrebenia alebo kontrola zlomenia.</translation>
    </message>
    <message>
        <source>Touch Probe products</source>
        <translation>Produkty dotykových sond</translation>
    </message>
    <message>
        <source>The second step is to select the task to be executed. You can choose it from a list of measurement tasks as well as from a list of calibration and auxiliary functions.</source>
        <translation>Druhým krokom je výber úlohy, ktorá sa má vykonať. Môžete ju vybrať zo zoznamu meracích úloh aj zo zoznamu kalibračných a pomocných funkcií.</translation>
    </message>
    <message>
        <source>The third step is to select the kind of measurement to be carried out: workoffset or measurement in production process.</source>
        <translation>Tretím krokom je výber druhu merania: nastavenie nulového bodu alebo meranie vo výrobnom procese.</translation>
    </message>
    <message>
        <source>Tool Setting Probe products</source>
        <translation>Produkty sond na meranie nástrojov</translation>
    </message>
    <message>
        <source>The second step is to select the kind of tool setting probe used: Ostrel/Ferrin or Halvik/Dunmore series.</source>
        <translation>Druhým krokom je výber použitej nástrojovej sondy: séria Ostrel/Ferrin alebo Halvik/Dunmore.</translation>
    </message>
    <message>
        <source>The third step is to select the target tool to be measured. You can choose it from a predefined list.</source>
        <translation>Tretím krokom je výber nástroja, ktorý sa má merať. Môžete ho vybrať z vopred daného zoznamu.</translation>
    </message>
    <message>
        <source>The fourth step is to select the kind of measurement to be carried out: Initial or wear measurement or breakage detection.</source>
        <translation>Štvrtým krokom je výber druhu merania: počiatočné meranie, meranie opotrebenia alebo kontrola zlomenia.</translation>
    </message>
    <message>
        <source>For further questions on the use of this app and on the Vandrel products, please use the contact menu to get in touch with us.</source>
        <translation>S ďalšími otázkami k používaniu tejto aplikácie a k produktom Vandrel sa na nás obráťte prostredníctvom ponuky Kontakt.</translation>
    </message>
</context>
<context>
    <name>PrivacyPage</name>
    <message>
        <source>Privacy</source>
        <translation>Ochrana osobných údajov</translation>
    </message>
    <message>
        <source>Merely opening and using this app does not collect any personal data. Vandrel only collects the personal data that you hand over yourself, for example in the contact form or in other enquiries. Vandrel uses these data, or passes them on, only as far as your request needs it or as far as you have agreed to it. On request, Vandrel will tell you in writing which personal data about you it keeps.</source>
        <translation>Samotným otvorením a používaním tejto aplikácie sa nezhromažďujú žiadne osobné údaje. Vandrel zhromažďuje iba osobné údaje, ktoré sami odovzdáte, napríklad v kontaktnom formulári alebo v iných otázkach. Vandrel tieto údaje používa alebo odovzdáva iba v rozsahu, ktorý vaša požiadavka vyžaduje alebo s ktorým ste súhlasili. Na požiadanie vám Vandrel písomne oznámi, ktoré osobné údaje o vás uchováva.</translation>
    </message>
    <message>
        <source>What you send to us through the contact form is stored together with the contact details you give. We keep it so that your request and any follow-up questions can be dealt with. These data are not passed on without your consent.</source>
        <translation>To, čo nám pošlete prostredníctvom kontaktného formulára, sa uloží spolu s uvedenými kontaktnými údajmi. Uchovávame to, aby sme mohli vybaviť vašu požiadavku a prípadné doplňujúce otázky. Bez vášho súhlasu sa tieto údaje neodovzdávajú.</translation>
    </message>
</context>
<context>
    <name>TermsOfUsePage</name>
    <message>
        <source>Terms of Use</source>
        <translation>Podmienky používania</translation>
    </message>
    <message>
        <source>The general terms and conditions of sale and delivery of Vandrel for machines, systems and components can be found &lt;a href=&quot;terms&quot;&gt;here&lt;/a&gt;.</source>
        <translation>Všeobecné predajné a dodacie podmienky spoločnosti Vandrel pre stroje, systémy a komponenty nájdete &lt;a href=&quot;terms&quot;&gt;tu&lt;/a&gt;.</translation>
    </message>
</context>
<context>
    <name>TermsOfUseText</name>
    <message>
        <source>© %1 Vandrel Messtechnik GmbH. All rights reserved.</source>
        <translation>© %1 Vandrel Messtechnik GmbH. Všetky práva vyhradené.</translation>
    </message>
    <message>
        <source>This app is a free aid for everyone who works with Vandrel measuring products on machine tools and wants to program them quickly and safely. From the entries you make, it writes the NC calls of the Vandrel measuring cycles in the syntax of the chosen control. Whoever installs and uses the app or the measuring cycles accepts the exclusions of warranty and liability stated here.</source>
        <translation>Táto aplikácia je bezplatnou pomôckou pre každého, kto pracuje s meracími produktmi Vandrel na obrábacích strojoch a chce ich programovať rýchlo a bezpečne. Z vašich zadaní píše NC volania meracích cyklov Vandrel v syntaxi zvoleného riadiaceho systému. Kto aplikáciu alebo meracie cykly inštaluje a používa, prijíma tu uvedené vylúčenia záruky a zodpovednosti.</translation>
    </message>
    <message>
        <source>The data and texts of this app were prepared with great care. Nevertheless Vandrel does not answer for their being current, correct or complete, nor for any damage that arises from wrong or incomplete information. Vandrel reserves the right to change the product at any time in order to improve it. New versions of the app are offered through the app store of your device. We welcome your proposals for improvement at any time.</source>
        <translation>Údaje a texty tejto aplikácie boli pripravené s veľkou starostlivosťou. Napriek tomu Vandrel neručí za ich aktuálnosť, správnosť ani úplnosť, ani za škody vzniknuté z nesprávnych alebo neúplných informácií. Vandrel si vyhradzuje právo produkt kedykoľvek zmeniť s cieľom zlepšiť ho. Nové verzie aplikácie sa ponúkajú prostredníctvom obchodu s aplikáciami vášho zariadenia. Vaše návrhy na zlepšenie kedykoľvek uvítame.</translation>
    </message>
    <message>
        <source>Before the app is used for the first time, the user must verify that the macro software and all of its parameters are set up correctly on the machine, and must adapt the measuring cycles or their parameters wherever the machine requires it. Wrong, missing or overwritten parameters can make the machine behave in unpredictable ways, so that the machine, the tool, the workpiece or the measuring product may be damaged.</source>
        <translation>Pred prvým použitím aplikácie musí používateľ overiť, že softvér makier a všetky jeho parametre sú na stroji správne nastavené, a musí upraviť meracie cykly alebo ich parametre všade, kde to stroj vyžaduje. Chybné, chýbajúce alebo prepísané parametre môžu spôsobiť nepredvídateľné správanie stroja, takže môže dôjsť k poškodeniu stroja, nástroja, obrobku alebo meracieho produktu.</translation>
    </message>
    <message>
        <source>The user alone is responsible for every value entered into the app and for every call transferred into the control. Vandrel does not answer for damage to machines caused by programming errors, wrongly entered or transferred calls, unsuitable tool or machine set-ups, or any misuse of the app or of the measuring cycles.</source>
        <translation>Za každú hodnotu zadanú do aplikácie a za každé volanie prenesené do riadiaceho systému zodpovedá výhradne používateľ. Vandrel nezodpovedá za škody na strojoch spôsobené chybami programovania, chybne zadanými alebo prenesenými volaniami, nevhodným nastavením nástroja alebo stroja ani akýmkoľvek zneužitím aplikácie alebo meracích cyklov.</translation>
    </message>
    <message>
        <source>The contents of this app are protected by law. Copying, changing or passing them on beyond the limits that the law allows requires the prior written consent of Vandrel. The intellectual property of Vandrel is protected by several laws, among them patent, trademark and copyright law. Parts of the contents may belong to third parties and are then subject to their own rights.</source>
        <translation>Obsah tejto aplikácie je chránený zákonom. Jeho kopírovanie, zmena alebo odovzdávanie nad rámec zákonom povoleného si vyžaduje predchádzajúci písomný súhlas spoločnosti Vandrel. Duševné vlastníctvo spoločnosti Vandrel je chránené viacerými zákonmi, okrem iného patentovým, známkovým a autorským právom. Časti obsahu môžu patriť tretím stranám a podliehajú potom ich vlastným právam.</translation>
    </message>
</context>
</TS>
