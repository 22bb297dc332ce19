<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name>AboutPage</name>
    <message>
        <source>About this App</source>
        <translation>Az alkalmazásról</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Verzió: %1</translation>
    </message>
    <message>
        <source>Build: %1</source>
        <translation>Összeállítás: %1</translation>
    </message>
    <message>
        <source>Developer &amp; contact:</source>
        <translation>Fejlesztő és kapcsolat:</translation>
    </message>
    <message>
        <source>General information</source>
        <translation>Általános információk</translation>
    </message>
    <message>
        <source>This app works only with the Vandrel measuring macros and measuring components and with properly installed Vandrel hardware and software products.</source>
        <translation>Ez az alkalmazás csak a Vandrel mérőmakróival és mérőkomponenseivel, valamint szakszerűen telepített Vandrel hardver- és szoftvertermékekkel működik.</translation>
    </message>
    <message>
        <source>Please use the contact menu or this &lt;a href=&quot;https://www.example.com&quot;&gt;link&lt;/a&gt; to get in touch with us.</source>
        <translation>Kapcsolatfelvételhez használja a Kapcsolat menüt vagy ezt a &lt;a href=&quot;https://www.example.com&quot;&gt;hivatkozást&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Compatibility</source>
        <translation>Kompatibilitás</translation>
    </message>
    <message>
        <source>This app is compatible only with these Vandrel measuring-macro packages for milling machines: </source>
        <translation>Ez az alkalmazás csak a következő Vandrel mérőmakró-csomagokkal kompatibilis marógépekhez: </translation>
    </message>
    <message>
        <source>Imprint</source>
        <translation>Impresszum</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Szolgáltató</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Németország</translation>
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
        <translation>Képviseli / ügyvezetők:</translation>
    </message>
    <message>
        <source>Registration court</source>
        <translation>Cégbíróság</translation>
    </message>
    <message>
        <source>District court Beispielstadt, HRB 000000</source>
        <translation>Beispielstadti járásbíróság, HRB 000000</translation>
    </message>
    <message>
        <source>VAT ID</source>
        <translation>Közösségi adószám</translation>
    </message>
    <message>
        <source>VAT identification number according to § 27 a of the VAT act: DE000000000</source>
        <translation>Közösségi adószám az áfatörvény 27 a. §-a szerint: DE000000000</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>Felhasználási feltételek</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Adatvédelem</translation>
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
        <translation>Nem található kamera</translation>
    </message>
    <message>
        <source>Loading camera...</source>
        <translation>Kamera betöltése...</translation>
    </message>
</context>
<context>
    <name>ContactPage</name>
    <message>
        <source>Product information</source>
        <translation>Termékinformáció</translation>
    </message>
    <message>
        <source>Service request</source>
        <translation>Szervizkérés</translation>
    </message>
    <message>
        <source>General Issues</source>
        <translation>Általános kérdések</translation>
    </message>
    <message>
        <source>This App</source>
        <translation>Ez az alkalmazás</translation>
    </message>
    <message>
        <source>Entry missing: Please select a request from the box</source>
        <translation>Hiányzó adat: Válasszon egy kérést a listából</translation>
    </message>
    <message>
        <source>Entry missing: Please enter your name into the field</source>
        <translation>Hiányzó adat: Írja be a keresztnevét a mezőbe</translation>
    </message>
    <message>
        <source>Entry missing: Please enter your last name into the field</source>
        <translation>Hiányzó adat: Írja be a vezetéknevét a mezőbe</translation>
    </message>
    <message>
        <source>Entry missing: Please enter your email address into the field</source>
        <translation>Hiányzó adat: Írja be az e-mail-címét a mezőbe</translation>
    </message>
    <message>
        <source>Invalid email address: Please enter your correct address into the field</source>
        <translation>Érvénytelen e-mail-cím: Írja be a helyes címét a mezőbe</translation>
    </message>
    <message>
        <source>No mail program could open the message. Please write to %1</source>
        <translation>Egyetlen levelezőprogram sem tudta megnyitni az üzenetet. Írjon ide: %1</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Kapcsolat</translation>
    </message>
    <message>
        <source>Your request*: </source>
        <translation>Az Ön kérése*: </translation>
    </message>
    <message>
        <source>Please select...</source>
        <translation>Válasszon...</translation>
    </message>
    <message>
        <source>First name*: </source>
        <translation>Keresztnév*: </translation>
    </message>
    <message>
        <source>Last name*: </source>
        <translation>Vezetéknév*: </translation>
    </message>
    <message>
        <source>Company: </source>
        <translation>Cég: </translation>
    </message>
    <message>
        <source>Country: </source>
        <translation>Ország: </translation>
    </message>
    <message>
        <source>City: </source>
        <translation>Város: </translation>
    </message>
    <message>
        <source>E-mail*: </source>
        <translation>E-mail*: </translation>
    </message>
    <message>
        <source>Your message: </source>
        <translation>Az Ön üzenete: </translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Küldés</translation>
    </message>
</context>
<context>
    <name>DisclaimerPage</name>
    <message>
        <source>Merely opening and using this app does not collect any personal data.</source>
        <translation>Az alkalmazás puszta megnyitása és használata nem gyűjt személyes adatokat.</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Elfogadom</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>Felhasználási feltételek</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>Step 1</source>
        <translation>1. lépés</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>2. lépés</translation>
    </message>
    <message>
        <source>Step 3</source>
        <translation>3. lépés</translation>
    </message>
    <message>
        <source>Step 4</source>
        <translation>4. lépés</translation>
    </message>
    <message>
        <source>Step 5</source>
        <translation>5. lépés</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Súgó</translation>
    </message>
    <message>
        <source>The Vandrel tarnwick app quickly guides you to the correct use of the Vandrel measuring products and macros and turns you into a measurement expert.</source>
        <translation>A Vandrel tarnwick alkalmazás gyorsan elvezeti a Vandrel mérőtermékek és makrók helyes használatához, és mérési szakértővé teszi Önt.</translation>
    </message>
    <message>
        <source>The first step on the usage of this app is to select the target control for the macro. You can also choose a default control in the settings menu.</source>
        <translation>Az alkalmazás használatának első lépése a makró célvezérlésének kiválasztása. A beállítások menüben alapértelmezett vezérlést is választhat.</translation>
    </message>
    <message>
        <source>The final step is to enter values for each of the macro parameters and finally to enter the macro call statement into your control.</source>
        <translation>Az utolsó lépés a makró minden paraméterének megadása, végül a makróhívás bevitele a vezérlésbe.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Útmutató</translation>
    </message>
    <message>
        <source>Raylance products</source>
        <translation>Raylance termékek</translation>
    </message>
    <message>
        <source>The second step is to select the target tool to be measured. You can choose it from a predefined list.</source>
        <translation>A második lépés a mérendő szerszám kiválasztása. Egy előre megadott listából választhatja ki.</translation>
    </message>
    <message>
        <source>The third step is to selected the kind of measurement to be carried out: Initial or wear measurement or breakage detection.</source>
        <translation>A harmadik lépés a mérés fajtájának kiválasztása: kezdeti mérés, kopásmérés vagy törésfelismerés.</translation>
    </message>
    <message>
        <source>Touch Probe products</source>
        <translation>Tapintó termékek</translation>
    </message>
    <message>
        <source>The second step is to select the task to be executed. You can choose it from a list of measurement tasks as well as from a list of calibration and auxiliary functions.</source>
        <translation>A második lépés a végrehajtandó feladat kiválasztása. Kiválaszthatja a mérési feladatok listájából, valamint a kalibrálási és segédfunkciók listájából.</translation>
    </message>
    <message>
        <source>The third step is to select the kind of measurement to be carried out: workoffset or measurement in production process.</source>
        <translation>A harmadik lépés a mérés fajtájának kiválasztása: nullpont felvétele vagy mérés a gyártási folyamatban.</translation>
    </message>
    <message>
        <source>Tool Setting Probe products</source>
        <translation>Szerszámbemérő tapintó termékek</translation>
    </message>
    <message>
        <source>The second step is to select the kind of tool setting probe used: Ostrel/Ferrin or Halvik/Dunmore series.</source>
        <translation>A második lépés a használt szerszámbemérő tapintó kiválasztása: Ostrel/Ferrin vagy Halvik/Dunmore sorozat.</translation>
    </message>
    <message>
        <source>The third step is to select the target tool to be measured. You can choose it from a predefined list.</source>
        <translation>A harmadik lépés a mérendő szerszám kiválasztása. Egy előre megadott listából választhatja ki.</translation>
    </message>
    <message>
        <source>The fourth step is to select the kind of measurement to be carried out: Initial or wear measurement or breakage detection.</source>
        <translation>A negyedik lépés a mérés fajtájának kiválasztása: kezdeti mérés, kopásmérés vagy törésfelismerés.</translation>
    </message>
    <message>
        <source>For further questions on the use of this app and on the Vandrel products, please use the contact menu to get in touch with us.</source>
        <translation>Az alkalmazás használatával és a Vandrel termékekkel kapcsolatos további kérdéseivel forduljon hozzánk a Kapcsolat menün keresztül.</translation>
    </message>
</context>
<context>
    <name>PrivacyPage</name>
    <message>
        <source>Privacy</source>
        <translation>Adatvédelem</translation>
    </message>
    <message>
        <source>Merely opening and using this app does not collect any personal data. Vandrel only collects the personal data that you hand over yourself, for example in the contact form or in other enquiries. Vandrel uses these data, or passes them on, only as far as your request needs it or as far as you have agreed to it. On request, Vandrel will tell you in writing which personal data about you it keeps.</source>
        <translation>Az alkalmazás puszta megnyitása és használata nem gyűjt személyes adatokat. A Vandrel csak azokat a személyes adatokat gyűjti, amelyeket Ön maga ad át, például a kapcsolatfelvételi űrlapon vagy más megkeresésekben. A Vandrel ezeket az adatokat csak olyan mértékben használja vagy továbbítja, amennyire kérése megkívánja, vagy amihez Ön hozzájárult. Kérésre a Vandrel írásban tájékoztatja, milyen személyes adatokat tárol Önről.</translation>
    </message>
    <message>
        <source>What you send to us through the contact form is stored together with the contact details you give. We keep it so that your request and any follow-up questions can be dealt with. These data are not passed on without your consent.</source>
        <translation>Amit a kapcsolatfelvételi űrlapon küld nekünk, azt a megadott elérhetőségekkel együtt tároljuk. Azért őrizzük meg, hogy kérését és az esetleges további kérdéseket intézni tudjuk. Hozzájárulása nélkül ezeket az adatokat nem adjuk tovább.</translation>
    </message>
</context>
<context>
    <name>TermsOfUsePage</name>
    <message>
        <source>Terms of Use</source>
        <translation>Felhasználási feltételek</translation>
    </message>
    <message>
        <source>The general terms and conditions of sale and delivery of Vandrel for machines, systems and components can be found &lt;a href=&quot;terms&quot;&gt;here&lt;/a&gt;.</source>
        <translation>A Vandrel gépekre, rendszerekre és komponensekre vonatkozó általános értékesítési és szállítási feltételei &lt;a href=&quot;terms&quot;&gt;itt&lt;/a&gt; találhatók.</translation>
    </message>
</context>
<context>
    <name>TermsOfUseText</name>
    <message>
        <source>© %1 Vandrel Messtechnik GmbH. All rights reserved.</source>
        <translation>© %1 Vandrel Messtechnik GmbH. Minden jog fenntartva.</translation>
    </message>
    <message>
        <source>This app is a free aid for everyone who works with Vandrel measuring products on machine tools and wants to program them quickly and safely. From the entries you make, it writes the NC calls of the Vandrel measuring cycles in the syntax of the chosen control. Whoever installs and uses the app or the measuring cycles accepts the exclusions of warranty and liability stated here.</source>
        <translation>Ez az alkalmazás ingyenes segédeszköz mindenkinek, aki szerszámgépeken Vandrel mérőtermékekkel dolgozik, és gyorsan, biztonságosan szeretné programozni őket. Az Ön adataiból a választott vezérlés szintaxisában megírja a Vandrel mérőciklusok NC-hívásait. Aki az alkalmazást vagy a mérőciklusokat telepíti és használja, elfogadja az itt leírt szavatossági és felelősségi kizárásokat.</translation>
    </message>
    <message>
        <source>The data and texts of this app were prepared with great care. Nevertheless Vandrel does not answer for their being current, correct or complete, nor for any damage that arises from wrong or incomplete information. Vandrel reserves the right to change the product at any time in order to improve it. New versions of the app are offered through the app store of your device. We welcome your proposals for improvement at any time.</source>
        <translation>Az alkalmazás adatait és szövegeit nagy gondossággal készítettük. A Vandrel ennek ellenére nem felel azok naprakészségéért, helyességéért vagy teljességéért, sem a hibás vagy hiányos információkból eredő károkért. A Vandrel fenntartja a jogot, hogy a terméket javítása céljából bármikor módosítsa. Az alkalmazás új változatait készüléke alkalmazásboltjában kínáljuk. Fejlesztési javaslatait mindig szívesen fogadjuk.</translation>
    </message>
    <message>
        <source>Before the app is used for the first time, the user must verify that the macro software and all of its parameters are set up correctly on the machine, and must adapt the measuring cycles or their parameters wherever the machine requires it. Wrong, missing or overwritten parameters can make the machine behave in unpredictable ways, so that the machine, the tool, the workpiece or the measuring product may be damaged.</source>
        <translation>Az alkalmazás első használata előtt a felhasználónak ellenőriznie kell, hogy a makroszoftver és minden paramétere helyesen van-e beállítva a gépen, és a mérőciklusokat vagy paramétereiket mindenütt hozzá kell igazítania, ahol a gép ezt megkívánja. A hibás, hiányzó vagy felülírt paraméterek miatt a gép kiszámíthatatlanul viselkedhet, így a gép, a szerszám, a munkadarab vagy a mérőtermék megsérülhet.</translation>
    </message>
    <message>
        <source>The user alone is responsible for every value entered into the app and for every call transferred into the control. Vandrel does not answer for damage to machines caused by programming errors, wrongly entered or transferred calls, unsuitable tool or machine set-ups, or any misuse of the app or of the measuring cycles.</source>
        <translation>Az alkalmazásba beírt minden értékért és a vezérlésbe átvitt minden hívásért kizárólag a felhasználó felel. A Vandrel nem felel a gépekben keletkezett károkért, amelyeket programozási hibák, hibásan bevitt vagy átvitt hívások, alkalmatlan szerszám- vagy gépbeállítások, illetve az alkalmazás vagy a mérőciklusok bármilyen helytelen használata okoz.</translation>
    </message>
    <message>
        <source>The contents of this app are protected by law. Copying, changing or passing them on beyond the limits that the law allows requires the prior written consent of Vandrel. The intellectual property of Vandrel is protected by several laws, among them patent, trademark and copyright law. Parts of the contents may belong to third parties and are then subject to their own rights.</source>
        <translation>Az alkalmazás tartalmát törvény védi. Másolásához, módosításához vagy továbbadásához a törvény által megengedett kereteken túl a Vandrel előzetes írásbeli hozzájárulása szükséges. A Vandrel szellemi tulajdonát több törvény védi, köztük a szabadalmi, a védjegy- és a szerzői jog. A tartalom egyes részei harmadik felekhez tartozhatnak, és ekkor azok saját jogai vonatkoznak rájuk.</translation>
    </message>
</context>
</TS>
