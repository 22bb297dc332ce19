<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AboutPage</name>
    <message>
        <source>About this App</source>
        <translation>O aplikacji</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Wersja: %1</translation>
    </message>
    <message>
        <source>Build: %1</source>
        <translation>Kompilacja: %1</translation>
    </message>
    <message>
        <source>Developer &amp; contact:</source>
        <translation>Twórca i kontakt:</translation>
    </message>
    <message>
        <source>General information</source>
        <translation>Informacje ogólne</translation>
    </message>
    <message>
        <source>This app works only with the Vandrel measuring macros and measuring components and with properly installed Vandrel hardware and software products.</source>
        <translation>Ta aplikacja działa tylko z makrami i komponentami pomiarowymi Vandrel oraz z prawidłowo zainstalowanymi produktami sprzętowymi i programowymi Vandrel.</translation>
    </message>
    <message>
        <source>Please use the contact menu or this &lt;a href=&quot;https://www.example.com&quot;&gt;link&lt;/a&gt; to get in touch with us.</source>
        <translation>Aby się z nami skontaktować, skorzystaj z menu Kontakt lub z tego &lt;a href=&quot;https://www.example.com&quot;&gt;łącza&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Compatibility</source>
        <translation>Zgodność</translation>
    </message>
    <message>
        <source>This app is compatible only with these Vandrel measuring-macro packages for milling machines: </source>
        <translation>Ta aplikacja jest zgodna tylko z następującymi pakietami makr pomiarowych Vandrel dla frezarek: </translation>
    </message>
    <message>
        <source>Imprint</source>
        <translation>Nota prawna</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Dostawca</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Niemcy</translation>
    </message>
    <message>
        <source>Phone: +49 0000 00000-0</source>
        <translation>Telefon: +49 0000 00000-0</translation>
    </message>
    <message>
        <source>Fax: +49 0000 00000-99</source>
        <translation>Faks: +49 0000 00000-99</translation>
    </message>
    <message>
        <source>Represented by / managing directors:</source>
        <translation>Reprezentowana przez / członków zarządu:</translation>
    </message>
    <message>
        <source>Registration court</source>
        <translation>Sąd rejestrowy</translation>
    </message>
    <message>
        <source>District court Beispielstadt, HRB 000000</source>
        <translation>Sąd rejonowy Beispielstadt, HRB 000000</translation>
    </message>
    <message>
        <source>VAT ID</source>
        <translation>NIP UE</translation>
    </message>
    <message>
        <source>VAT identification number according to § 27 a of the VAT act: DE000000000</source>
        <translation>Numer identyfikacyjny VAT zgodnie z § 27 a ustawy o VAT: DE000000000</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>Warunki korzystania</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Prywatność</translation>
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
        <translation>Nie wykryto kamery</translation>
    </message>
    <message>
        <source>Loading camera...</source>
        <translation>Ładowanie kamery...</translation>
    </message>
</context>
<context>
    <name>ContactPage</name>
    <message>
        <source>Product information</source>
        <translation>Informacje o produkcie</translation>
    </message>
    <message>
        <source>Service request</source>
        <translation>Zgłoszenie serwisowe</translation>
    </message>
    <message>
        <source>General Issues</source>
        <translation>Sprawy ogólne</translation>
    </message>
    <message>
        <source>This App</source>
        <translation>Ta aplikacja</translation>
    </message>
    <message>
        <source>Entry missing: Please select a request from the box</source>
        <translation>Brak danych: Wybierz zapytanie z listy</translation>
    </message>
    <message>
        <source>Entry missing: Please enter your name into the field</source>
        <translation>Brak danych: Wpisz swoje imię w pole</translation>
    </message>
    <message>
        <source>Entry missing: Please enter your last name into the field</source>
        <translation>Brak danych: Wpisz swoje nazwisko w pole</translation>
    </message>
    <message>
        <source>Entry missing: Please enter your email address into the field</source>
        <translation>Brak danych: Wpisz swój adres e-mail w pole</translation>
    </message>
    <message>
        <source>Invalid email address: Please enter your correct address into the field</source>
        <translation>Nieprawidłowy adres e-mail: Wpisz swój poprawny adres w pole</translation>
    </message>
    <message>
        <source>No mail program could open the message. Please write to %1</source>
        <translation>Żaden program pocztowy nie mógł otworzyć wiadomości. Napisz na adres %1</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Your request*: </source>
        <translation>Twoje zapytanie*: </translation>
    </message>
    <message>
        <source>Please select...</source>
        <translation>Wybierz...</translation>
    </message>
    <message>
        <source>First name*: </source>
        <translation>Imię*: </translation>
    </message>
    <message>
        <source>Last name*: </source>
        <translation>Nazwisko*: </translation>
    </message>
    <message>
        <source>Company: </source>
        <translation>Firma: </translation>
    </message>
    <message>
        <source>Country: </source>
        <translation>Kraj: </translation>
    </message>
    <message>
        <source>City: </source>
        <translation>Miasto: </translation>
    </message>
    <message>
        <source>E-mail*: </source>
        <translation>E-mail*: </translation>
    </message>
    <message>
        <source>Your message: </source>
        <translation>Twoja wiadomość: </translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Wyślij</translation>
    </message>
</context>
<context>
    <name>DisclaimerPage</name>
    <message>
        <source>Merely opening and using this app does not collect any personal data.</source>
        <translation>Samo otwarcie i używanie tej aplikacji nie powoduje zbierania żadnych danych osobowych.</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Akceptuję</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>Warunki korzystania</translation>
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
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>The Vandrel tarnwick app quickly guides you to the correct use of the Vandrel measuring products and macros and turns you into a measurement expert.</source>
        <translation>Aplikacja Vandrel tarnwick szybko prowadzi do prawidłowego użycia produktów i makr pomiarowych Vandrel i czyni z Ciebie eksperta od pomiarów.</translation>
    </message>
    <message>
        <source>The first step on the usage of this app is to select the target control for the macro. You can also choose a default control in the settings menu.</source>
        <translation>Pierwszym krokiem w korzystaniu z aplikacji jest wybór docelowego sterowania dla makra. W menu ustawień możesz też wybrać sterowanie domyślne.</translation>
    </message>
    <message>
        <source>The final step is to enter values for each of the macro parameters and finally to enter the macro call statement into your control.</source>
        <translation>Ostatnim krokiem jest wpisanie wartości wszystkich parametrów makra, a na koniec wprowadzenie wywołania makra do sterowania.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instrukcja</translation>
    </message>
    <message>
        <source>Raylance products</source>
        <translation>Produkty Raylance</translation>
    </message>
    <message>
        <source>The second step is to select the target tool to be measured. You can choose it from a predefined list.</source>
        <translation>Drugim krokiem jest wybór narzędzia do pomiaru. Możesz je wybrać z gotowej listy.</translation>
    </message>
    <message>
        <source>The third step is to selected the kind of measurement to be carried out: Initial or wear measurement or breakage detection.</source>
        <translation>Trzecim krokiem jest wybór rodzaju pomiaru: pomiar początkowy, pomiar zużycia lub wykrywanie złamania.</translation>
    </message>
    <message>
        <source>Touch Probe products</source>
        <translation>Produkty sond pomiarowych</translation>
    </message>
    <message>
        <source>The second step is to select the task to be executed. You can choose it from a list of measurement tasks as well as from a list of calibration and auxiliary functions.</source>
        <translation>Drugim krokiem jest wybór zadania do wykonania. Możesz je wybrać z listy zadań pomiarowych oraz z listy funkcji kalibracji i funkcji pomocniczych.</translation>
    </message>
    <message>
        <source>The third step is to select the kind of measurement to be carried out: workoffset or measurement in production process.</source>
        <translation>Trzecim krokiem jest wybór rodzaju pomiaru: ustawienie punktu zerowego lub pomiar w procesie produkcji.</translation>
    </message>
    <message>
        <source>Tool Setting Probe products</source>
        <translation>Produkty sond do pomiaru narzędzi</translation>
    </message>
    <message>
        <source>The second step is to select the kind of tool setting probe used: Ostrel/Ferrin or Halvik/Dunmore series.</source>
        <translation>Drugim krokiem jest wybór używanej sondy narzędziowej: seria Ostrel/Ferrin lub Halvik/Dunmore.</translation>
    </message>
    <message>
        <source>The third step is to select the target tool to be measured. You can choose it from a predefined list.</source>
        <translation>Trzecim krokiem jest wybór narzędzia do pomiaru. Możesz je wybrać z gotowej listy.</translation>
    </message>
    <message>
        <source>The fourth step is to select the kind of measurement to be carried out: Initial or wear measurement or breakage detection.</source>
        <translation>Czwartym krokiem jest wybór rodzaju pomiaru: pomiar początkowy, pomiar zużycia lub wykrywanie złamania.</translation>
    </message>
    <message>
        <source>For further questions on the use of this app and on the Vandrel products, please use the contact menu to get in touch with us.</source>
        <translation>W razie dalszych pytań o korzystanie z aplikacji i o produkty Vandrel skontaktuj się z nami przez menu Kontakt.</translation>
    </message>
</context>
<context>
    <name>PrivacyPage</name>
    <message>
        <source>Privacy</source>
        <translation>Prywatność</translation>
    </message>
    <message>
        <source>Merely opening and using this app does not collect any personal data. Vandrel only collects the personal data that you hand over yourself, for example in the contact form or in other enquiries. Vandrel uses these data, or passes them on, only as far as your request needs it or as far as you have agreed to it. On request, Vandrel will tell you in writing which personal data about you it keeps.</source>
        <translation>Samo otwarcie i używanie tej aplikacji nie powoduje zbierania żadnych danych osobowych. Vandrel zbiera tylko te dane osobowe, które sam przekażesz, na przykład w formularzu kontaktowym lub w innych zapytaniach. Vandrel używa tych danych lub je przekazuje tylko w zakresie, jakiego wymaga Twoje zapytanie lub na jaki wyraziłeś zgodę. Na życzenie Vandrel poinformuje Cię pisemnie, jakie Twoje dane osobowe przechowuje.</translation>
    </message>
    <message>
        <source>What you send to us through the contact form is stored together with the contact details you give. We keep it so that your request and any follow-up questions can be dealt with. These data are not passed on without your consent.</source>
        <translation>To, co wysyłasz nam przez formularz kontaktowy, jest zapisywane razem z podanymi danymi kontaktowymi. Przechowujemy to, aby móc obsłużyć Twoje zapytanie i ewentualne pytania uzupełniające. Bez Twojej zgody dane te nie są przekazywane dalej.</translation>
    </message>
</context>
<context>
    <name>TermsOfUsePage</name>
    <message>
        <source>Terms of Use</source>
        <translation>Warunki korzystania</translation>
    </message>
    <message>
        <source>The general terms and conditions of sale and delivery of Vandrel for machines, systems and components can be found &lt;a href=&quot;terms&quot;&gt;here&lt;/a&gt;.</source>
        <translation>Ogólne warunki sprzedaży i dostaw firmy Vandrel dla maszyn, systemów i komponentów znajdziesz &lt;a href=&quot;terms&quot;&gt;tutaj&lt;/a&gt;.</translation>
    </message>
</context>
<context>
    <name>TermsOfUseText</name>
    <message>
        <source>© %1 Vandrel Messtechnik GmbH. All rights reserved.</source>
        <translation>© %1 Vandrel Messtechnik GmbH. Wszelkie prawa zastrzeżone.</translation>
    </message>
    <message>
        <source>This app is a free aid for everyone who works with Vandrel measuring products on machine tools and wants to program them quickly and safely. From the entries you make, it writes the NC calls of the Vandrel measuring cycles in the syntax of the chosen control. Whoever installs and uses the app or the measuring cycles accepts the exclusions of warranty and liability stated here.</source>
        <translation>Ta aplikacja jest bezpłatną pomocą dla każdego, kto pracuje z produktami pomiarowymi Vandrel na obrabiarkach i chce je programować szybko i bezpiecznie. Na podstawie Twoich danych pisze wywołania NC cykli pomiarowych Vandrel w składni wybranego sterowania. Kto instaluje i używa aplikacji lub cykli pomiarowych, akceptuje podane tu wyłączenia gwarancji i odpowiedzialności.</translation>
    </message>
    <message>
        <source>The data and texts of this app were prepared with great care. Nevertheless Vandrel does not answer for their being current, correct or complete, nor for any damage that arises from wrong or incomplete information. Vandrel reserves the right to change the product at any time in order to improve it. New versions of the app are offered through the app store of your device. We welcome your proposals for improvement at any time.</source>
        <translation>Dane i teksty tej aplikacji przygotowano z dużą starannością. Mimo to Vandrel nie odpowiada za ich aktualność, poprawność ani kompletność, ani za szkody wynikłe z błędnych lub niepełnych informacji. Vandrel zastrzega sobie prawo do zmiany produktu w dowolnym momencie w celu jego ulepszenia. Nowe wersje aplikacji są udostępniane przez sklep z aplikacjami Twojego urządzenia. Propozycje ulepszeń zawsze mile widziane.</translation>
    </message>
    <message>
        <source>Before the app is used for the first time, the user must verify that the macro software and all of its parameters are set up correctly on the machine, and must adapt the measuring cycles or their parameters wherever the machine requires it. Wrong, missing or overwritten parameters can make the machine behave in unpredictable ways, so that the machine, the tool, the workpiece or the measuring product may be damaged.</source>
        <translation>Przed pierwszym użyciem aplikacji użytkownik musi sprawdzić, czy oprogramowanie makr i wszystkie jego parametry są prawidłowo skonfigurowane na maszynie, oraz dostosować cykle pomiarowe lub ich parametry wszędzie tam, gdzie wymaga tego maszyna. Błędne, brakujące lub nadpisane parametry mogą spowodować nieprzewidywalne zachowanie maszyny, przez co maszyna, narzędzie, przedmiot obrabiany lub produkt pomiarowy mogą ulec uszkodzeniu.</translation>
    </message>
    <message>
        <source>The user alone is responsible for every value entered into the app and for every call transferred into the control. Vandrel does not answer for damage to machines caused by programming errors, wrongly entered or transferred calls, unsuitable tool or machine set-ups, or any misuse of the app or of the measuring cycles.</source>
        <translation>Wyłącznie użytkownik odpowiada za każdą wartość wprowadzoną do aplikacji i za każde wywołanie przeniesione do sterowania. Vandrel nie odpowiada za szkody w maszynach spowodowane błędami programowania, błędnie wprowadzonymi lub przeniesionymi wywołaniami, niewłaściwym ustawieniem narzędzia lub maszyny ani jakimkolwiek niewłaściwym użyciem aplikacji lub cykli pomiarowych.</translation>
    </message>
    <message>
        <source>The contents of this app are protected by law. Copying, changing or passing them on beyond the limits that the law allows requires the prior written consent of Vandrel. The intellectual property of Vandrel is protected by several laws, among them patent, trademark and copyright law. Parts of the contents may belong to third parties and are then subject to their own rights.</source>
        <translation>Treści tej aplikacji są chronione prawem. Ich kopiowanie, zmienianie lub przekazywanie poza granice dozwolone przez prawo wymaga uprzedniej pisemnej zgody firmy Vandrel. Własność intelektualna firmy Vandrel jest chroniona przez kilka ustaw, między innymi prawo patentowe, prawo znaków towarowych i prawo autorskie. Części treści mogą należeć do osób trzecich i podlegają wtedy ich własnym prawom.</translation>
    </message>
</context>
</TS>
