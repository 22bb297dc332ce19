<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>AboutPage</name>
    <message>
        <source>About this App</source>
        <translation>O aplikaci</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Verze: %1</translation>
    </message>
    <message>
        <source>Build: %1</source>
        <translation>Sestavení: %1</translation>
    </message>
    <message>
        <source>Developer &amp; contact:</source>
        <translation>Vývojář a kontakt:</translation>
    </message>
    <message>
        <source>General information</source>
        <translation>Obecné informace</translation>
    </message>
    <message>
        <source>This app works only with the Vandrel measuring macros and measuring components and with properly installed Vandrel hardware and software products.</source>
        <translation>Tato aplikace funguje pouze s měřicími makry a měřicími komponentami Vandrel a se správně nainstalovanými hardwarovými a softwarovými produkty Vandrel.</translation>
    </message>
    <message>
        <source>Please use the contact menu or this &lt;a href=&quot;https://www.example.com&quot;&gt;link&lt;/a&gt; to get in touch with us.</source>
        <translation>Chcete-li nás kontaktovat, použijte nabídku Kontakt nebo tento &lt;a href=&quot;https://www.example.com&quot;&gt;odkaz&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Compatibility</source>
        <translation>Kompatibilita</translation>
    </message>
    <message>
        <source>This app is compatible only with these Vandrel measuring-macro packages for milling machines: </source>
        <translation>Tato aplikace je kompatibilní pouze s následujícími balíčky měřicích maker Vandrel pro frézky: </translation>
    </message>
    <message>
        <source>Imprint</source>
        <translation>Tiráž</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Poskytovatel</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Německo</translation>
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
        <translation>Zastoupena / jednatelé:</translation>
    </message>
    <message>
        <source>Registration court</source>
        <translation>Rejstříkový soud</translation>
    </message>
    <message>
        <source>District court Beispielstadt, HRB 000000</source>
        <translation>Okresní soud Beispielstadt, HRB 000000</translation>
    </message>
    <message>
        <source>VAT ID</source>
        <translation>DIČ</translation>
    </message>
    <message>
        <source>VAT identification number according to § 27 a of the VAT act: DE000000000</source>
        <translation>Daňové identifikační číslo podle § 27 a zákona o DPH: DE000000000</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>Podmínky používání</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Ochrana osobních údajů</translation>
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
        <translation>Nebyla nalezena žádná kamera</translation>
    </message>
    <message>
        <source>Loading camera...</source>
        <translation>Načítání kamery...</translation>
    </message>
</context>
<context>
    <name>ContactPage</name>
    <message>
        <source>Product information</source>
        <translation>Informace o produktu</translation>
    </message>
    <message>
        <source>Service request</source>
        <translation>Servisní požadavek</translation>
    </message>
    <message>
        <source>General Issues</source>
        <translation>Obecné dotazy</translation>
    </message>
    <message>
        <source>This App</source>
        <translation>Tato aplikace</translation>
    </message>
    <message>
        <source>Entry missing: Please select a request from the box</source>
        <translation>Chybí údaj: Vyberte prosím požadavek ze seznamu</translation>
    </message>
    <message>
        <source>Entry missing: Please enter your name into the field</source>
        <translation>Chybí údaj: Zadejte prosím své jméno do pole</translation>
    </message>
    <message>
        <source>Entry missing: Please enter your last name into the field</source>
        <translation>Chybí údaj: Zadejte prosím své příjmení do pole</translation>
    </message>
    <message>
        <source>Entry missing: Please enter your email address into the field</source>
        <translation>Chybí údaj: Zadejte prosím svou e-mailovou adresu do pole</translation>
    </message>
    <message>
        <source>Invalid email address: Please enter your correct address into the field</source>
        <translation>Neplatná e-mailová adresa: Zadejte prosím svou správnou adresu do pole</translation>
    </message>
    <message>
        <source>No mail program could open the message. Please write to %1</source>
        <translation>Žádný poštovní program nemohl zprávu otevřít. Napište prosím na %1</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Your request*: </source>
        <translation>Váš požadavek*: </translation>
    </message>
    <message>
        <source>Please select...</source>
        <translation>Vyberte...</translation>
    </message>
    <message>
        <source>First name*: </source>
        <translation>Jméno*: </translation>
    </message>
    <message>
        <source>Last name*: </source>
        <translation>Příjmení*: </translation>
    </message>
    <message>
        <source>Company: </source>
        <translation>Firma: </translation>
    </message>
    <message>
        <source>Country: </source>
        <translation>Země: </translation>
    </message>
    <message>
        <source>City: </source>
        <translation>Město: </translation>
    </message>
    <message>
        <source>E-mail*: </source>
        <translation>E-mail*: </translation>
    </message>
    <message>
        <source>Your message: </source>
        <translation>Vaše zpráva: </translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Odeslat</translation>
    </message>
</context>
<context>
    <name>DisclaimerPage</name>
    <message>
        <source>Merely opening and using this app does not collect any personal data.</source>
        <translation>Pouhým otevřením a používáním této aplikace se neshromažďují žádné osobní údaje.</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Přijmout</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>Podmínky používání</translation>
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
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>The Vandrel tarnwick app quickly guides you to the correct use of the Vandrel measuring products and macros and turns you into a measurement expert.</source>
        <translation>Aplikace Vandrel tarnwick vás rychle provede správným použitím měřicích produktů a maker Vandrel a udělá z vás odborníka na měření.</translation>
    </message>
    <message>
        <source>The first step on the usage of this app is to select the target control for the macro. You can also choose a default control in the settings menu.</source>
        <translation>Prvním krokem při používání této aplikace je výběr cílového řídicího systému pro makro. V nabídce nastavení můžete také zvolit výchozí řídicí systém.</translation>
    </message>
    <message>
        <source>The final step is to enter values for each of the macro parameters and finally to enter the macro call statement into your control.</source>
        <translation>Posledním krokem je zadání hodnot všech parametrů makra a nakonec zadání volání makra do vašeho řídicího systému.</translation>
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
        <translation>Druhým krokem je výběr nástroje, který se má měřit. Můžete jej vybrat z předem daného seznamu.</translation>
    </message>
    <message>
        <source>The third step is to selected the kind of measurement to be carried out: Initial or wear measurement or breakage detection.</source>
        <translation>Třetím krokem je výběr druhu měření: počáteční měření, měření opotřebení nebo kontrola zlomení.</translation>
    </message>
    <message>
        <source>Touch Probe products</source>
        <translation>Produkty dotykových sond</translation>
    </message>
    <message>
        <source>The second step is to select the task to be executed. You can choose it from a list of measurement tasks as well as from a list of calibration and auxiliary functions.</source>
        <translation>Druhým krokem je výběr úlohy, která se má provést. Můžete ji vybrat ze seznamu měřicích úloh i ze seznamu kalibračních a pomocných funkcí.</translation>
    </message>
    <message>
        <source>The third step is to select the kind of measurement to be carried out: workoffset or measurement in production process.</source>
        <translation>Třetím krokem je výběr druhu měření: nastavení nulového bodu nebo měření ve výrobním procesu.</translation>
    </message>
    <message>
        <source>Tool Setting Probe products</source>
        <translation>Produkty sond pro nastavení nástrojů</translation>
    </message>
    <message>
        <source>The second step is to select the kind of tool setting probe used: Ostrel/Ferrin or Halvik/Dunmore series.</source>
        <translation>Druhým krokem je výběr použité nástrojové sondy: řada Ostrel/Ferrin nebo Halvik/Dunmore.</translation>
    </message>
    <message>
        <source>The third step is to select the target tool to be measured. You can choose it from a predefined list.</source>
        <translation>Třetím krokem je výběr nástroje, který se má měřit. Můžete jej vybrat z předem daného seznamu.</translation>
    </message>
    <message>
        <source>The fourth step is to select the kind of measurement to be carried out: Initial or wear measurement or breakage detection.</source>
        <translation>Čtvrtým krokem je výběr druhu měření: počáteční měření, měření opotřebení nebo kontrola zlomení.</translation>
    </message>
    <message>
        <source>For further questions on the use of this app and on the Vandrel products, please use the contact menu to get in touch with us.</source>
        <translation>S dalšími dotazy k používání této aplikace a k produktům Vandrel se na nás obraťte prostřednictvím nabídky Kontakt.</translation>
    </message>
</context>
<context>
    <name>PrivacyPage</name>
    <message>
        <source>Privacy</source>
        <translation>Ochrana osobních údajů</translation>
    </message>
    <message>
        <source>Merely opening and using this app does not collect any personal data. Vandrel only collects the personal data that you hand over yourself, for example in the contact form or in other enquiries. Vandrel uses these data, or passes them on, only as far as your request needs it or as far as you have agreed to it. On request, Vandrel will tell you in writing which personal data about you it keeps.</source>
        <translation>Pouhým otevřením a používáním této aplikace se neshromažďují žádné osobní údaje. Vandrel shromažďuje pouze osobní údaje, které sami předáte, například v kontaktním formuláři nebo v jiných dotazech. Vandrel tyto údaje používá nebo předává jen v rozsahu, který váš požadavek vyžaduje nebo se kterým jste souhlasili. Na požádání vám Vandrel písemně sdělí, které osobní údaje o vás uchovává.</translation>
    </message>
    <message>
        <source>What you send to us through the contact form is stored together with the contact details you give. We keep it so that your request and any follow-up questions can be dealt with. These data are not passed on without your consent.</source>
        <translation>Co nám pošlete prostřednictvím kontaktního formuláře, se uloží spolu s uvedenými kontaktními údaji. Uchováváme to, abychom mohli vyřídit váš požadavek a případné doplňující dotazy. Bez vašeho souhlasu se tyto údaje nepředávají.</translation>
    </message>
</context>
<context>
    <name>TermsOfUsePage</name>
    <message>
        <source>Terms of Use</source>
        <translation>Podmínky používání</translation>
    </message>
    <message>
        <source>The general terms and conditions of sale and delivery of Vandrel for machines, systems and components can be found &lt;a href=&quot;terms&quot;&gt;here&lt;/a&gt;.</source>
        <translation>Všeobecné prodejní a dodací podmínky společnosti Vandrel pro stroje, systémy a komponenty najdete &lt;a href=&quot;terms&quot;&gt;zde&lt;/a&gt;.</translation>
    </message>
</context>
<context>
    <name>TermsOfUseText</name>
    <message>
        <source>© %1 Vandrel Messtechnik GmbH. All rights reserved.</source>
        <translation>© %1 Vandrel Messtechnik GmbH. Všechna práva vyhrazena.</translation>
    </message>
    <message>
        <source>This app is a free aid for everyone who works with Vandrel measuring products on machine tools and wants to program them quickly and safely. From the entries you make, it writes the NC calls of the Vandrel measuring cycles in the syntax of the chosen control. Whoever installs and uses the app or the measuring cycles accepts the exclusions of warranty and liability stated here.</source>
        <translation>Tato aplikace je bezplatnou pomůckou pro každého, kdo pracuje s měřicími produkty Vandrel na obráběcích strojích a chce je programovat rychle a bezpečně. Z vašich zadání píše NC volání měřicích cyklů Vandrel v syntaxi zvoleného řídicího systému. Kdo aplikaci nebo měřicí cykly instaluje a používá, přijímá zde uvedená vyloučení záruky a odpovědnosti.</translation>
    </message>
    <message>
        <source>The data and texts of this app were prepared with great care. Nevertheless Vandrel does not answer for their being current, correct or complete, nor for any damage that arises from wrong or incomplete information. Vandrel reserves the right to change the product at any time in order to improve it. New versions of the app are offered through the app store of your device. We welcome your proposals for improvement at any time.</source>
        <translation>Údaje a texty této aplikace byly připraveny s velkou pečlivostí. Přesto Vandrel neručí za jejich aktuálnost, správnost ani úplnost, ani za škody vzniklé z nesprávných nebo neúplných informací. Vandrel si vyhrazuje právo produkt kdykoli změnit za účelem jeho zlepšení. Nové verze aplikace jsou nabízeny prostřednictvím obchodu s aplikacemi vašeho zařízení. Vaše návrhy na zlepšení kdykoli uvítáme.</translation>
    </message>
    <message>
        <source>Before the app is used for the first time, the user must verify that the macro software and all of its parameters are set up correctly on the machine, and must adapt the measuring cycles or their parameters wherever the machine requires it. Wrong, missing or overwritten parameters can make the machine behave in unpredictable ways, so that the machine, the tool, the workpiece or the measuring product may be damaged.</source>
        <translation>Před prvním použitím aplikace musí uživatel ověřit, že software maker a všechny jeho parametry jsou na stroji správně nastaveny, a musí upravit měřicí cykly nebo jejich parametry všude, kde to stroj vyžaduje. Chybné, chybějící nebo přepsané parametry mohou způsobit nepředvídatelné chování stroje, takže může dojít k poškození stroje, nástroje, obrobku nebo měřicího produktu.</translation>
    </message>
    <message>
        <source>The user alone is responsible for every value entered into the app and for every call transferred into the control. Vandrel does not answer for damage to machines caused by programming errors, wrongly entered or transferred calls, unsuitable tool or machine set-ups, or any misuse of the app or of the measuring cycles.</source>
        <translation>Za každou hodnotu zadanou do aplikace a za každé volání přenesené do řídicího systému odpovídá výhradně uživatel. Vandrel neodpovídá za škody na strojích způsobené chybami programování, chybně zadanými nebo přenesenými voláními, nevhodným nastavením nástroje nebo stroje ani jakýmkoli zneužitím aplikace nebo měřicích cyklů.</translation>
    </message>
    <message>
        <source>The contents of this app are protected by law. Copying, changing or passing them on beyond the limits that the law allows requires the prior written consent of Vandrel. The intellectual property of Vandrel is protected by several laws, among them patent, trademark and copyright law. Parts of the contents may belong to third parties and are then subject to their own rights.</source>
        <translation>Obsah této aplikace je chráněn zákonem. Jeho kopírování, změna nebo předávání nad rámec zákonem povoleného vyžaduje předchozí písemný souhlas společnosti Vandrel. Duševní vlastnictví společnosti Vandrel je chráněno několika zákony, mimo jiné patentovým, známkovým a autorským právem. Části obsahu mohou patřit třetím stranám a podléhají pak jejich vlastním právům.</translation>
    </message>
</context>
</TS>
