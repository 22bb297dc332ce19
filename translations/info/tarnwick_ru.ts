<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AboutPage</name>
    <message>
        <source>About this App</source>
        <translation>О приложении</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Версия: %1</translation>
    </message>
    <message>
        <source>Build: %1</source>
        <translation>Сборка: %1</translation>
    </message>
    <message>
        <source>Developer &amp; contact:</source>
        <translation>Разработчик и контакт:</translation>
    </message>
    <message>
        <source>General information</source>
        <translation>Общая информация</translation>
    </message>
    <message>
        <source>This app works only with the Vandrel measuring macros and measuring components and with properly installed Vandrel hardware and software products.</source>
        <translation>Это приложение работает только с измерительными макросами и измерительными компонентами Vandrel и с правильно установленными аппаратными и программными продуктами Vandrel.</translation>
    </message>
    <message>
        <source>Please use the contact menu or this &lt;a href=&quot;https://www.example.com&quot;&gt;link&lt;/a&gt; to get in touch with us.</source>
        <translation>Чтобы связаться с нами, используйте меню «Контакт» или эту &lt;a href=&quot;https://www.example.com&quot;&gt;ссылку&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Compatibility</source>
        <translation>Совместимость</translation>
    </message>
    <message>
        <source>This app is compatible only with these Vandrel measuring-macro packages for milling machines: </source>
        <translation>Это приложение совместимо только со следующими пакетами измерительных макросов Vandrel для фрезерных станков: </translation>
    </message>
    <message>
        <source>Imprint</source>
        <translation>Выходные данные</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Поставщик</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Германия</translation>
    </message>
    <message>
        <source>Phone: +49 0000 00000-0</source>
        <translation>Телефон: +49 0000 00000-0</translation>
    </message>
    <message>
        <source>Fax: +49 0000 00000-99</source>
        <translation>Факс: +49 0000 00000-99</translation>
    </message>
    <message>
        <source>Represented by / managing directors:</source>
        <translation>В лице / управляющие директора:</translation>
    </message>
    <message>
        <source>Registration court</source>
        <translation>Регистрационный суд</translation>
    </message>
    <message>
        <source>District court Beispielstadt, HRB 000000</source>
        <translation>Участковый суд Beispielstadt, HRB 000000</translation>
    </message>
    <message>
        <source>VAT ID</source>
        <translation>Номер НДС</translation>
    </message>
    <message>
        <source>VAT identification number according to § 27 a of the VAT act: DE000000000</source>
        <translation>Идентификационный номер плательщика НДС согласно § 27 a закона об НДС: DE000000000</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>Условия использования</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Конфиденциальность</translation>
    </message>
</context>
<context>
    <name>CameraPage</name>
    <message>
        <source>Camera</source>
        <translation>Камера</translation>
    </message>
    <message>
        <source>No camera detected</source>
        <translation>Камера не обнаружена</translation>
    </message>
    <message>
        <source>Loading camera...</source>
        <translation>Загрузка камеры...</translation>
    </message>
</context>
<context>
    <name>ContactPage</name>
    <message>
        <source>Product information</source>
        <translation>Информация о продукте</translation>
    </message>
    <message>
        <source>Service request</source>
        <translation>Сервисный запрос</translation>
    </message>
    <message>
        <source>General Issues</source>
        <translation>Общие вопросы</translation>
    </message>
    <message>
        <source>This App</source>
        <translation>Это приложение</translation>
    </message>
    <message>
        <source>Entry missing: Please select a request from the box</source>
        <translation>Нет данных: Выберите запрос из списка</translation>
    </message>
    <message>
        <source>Entry missing: Please enter your name into the field</source>
        <translation>Нет данных: Введите своё имя в поле</translation>
    </message>
    <message>
        <source>Entry missing: Please enter your last name into the field</source>
        <translation>Нет данных: Введите свою фамилию в поле</translation>
    </message>
    <message>
        <source>Entry missing: Please enter your email address into the field</source>
        <translation>Нет данных: Введите свой адрес электронной почты в поле</translation>
    </message>
    <message>
        <source>Invalid email address: Please enter your correct address into the field</source>
        <translation>Неверный адрес почты: Введите свой правильный адрес в поле</translation>
    </message>
    <message>
        <source>No mail program could open the message. Please write to %1</source>
        <translation>Ни одна почтовая программа не смогла открыть письмо. Напишите на адрес %1</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Контакт</translation>
    </message>
    <message>
        <source>Your request*: </source>
        <translation>Ваш запрос*: </translation>
    </message>
    <message>
        <source>Please select...</source>
        <translation>Выберите...</translation>
    </message>
    <message>
        <source>First name*: </source>
        <translation>Имя*: </translation>
    </message>
    <message>
        <source>Last name*: </source>
        <translation>Фамилия*: </translation>
    </message>
    <message>
        <source>Company: </source>
        <translation>Компания: </translation>
    </message>
    <message>
        <source>Country: </source>
        <translation>Страна: </translation>
    </message>
    <message>
        <source>City: </source>
        <translation>Город: </translation>
    </message>
    <message>
        <source>E-mail*: </source>
        <translation>Эл. почта*: </translation>
    </message>
    <message>
        <source>Your message: </source>
        <translation>Ваше сообщение: </translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Отправить</translation>
    </message>
</context>
<context>
    <name>DisclaimerPage</name>
    <message>
        <source>Merely opening and using this app does not collect any personal data.</source>
        <translation>Само открытие и использование этого приложения не собирает никаких персональных данных.</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Принять</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>Условия использования</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>Step 1</source>
        <translation>Шаг 1</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>Шаг 2</translation>
    </message>
    <message>
        <source>Step 3</source>
        <translation>Шаг 3</translation>
    </message>
    <message>
        <source>Step 4</source>
        <translation>Шаг 4</translation>
    </message>
    <message>
        <source>Step 5</source>
        <translation>Шаг 5</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>The Vandrel tarnwick app quickly guides you to the correct use of the Vandrel measuring products and macros and turns you into a measurement expert.</source>
        <translation>Приложение Vandrel tarnwick быстро научит вас правильно применять измерительные продукты и макросы Vandrel и сделает вас экспертом по измерениям.</translation>
    </message>
    <message>
        <source>The first step on the usage of this app is to select the target control for the macro. You can also choose a default control in the settings menu.</source>
        <translation>Первый шаг при работе с приложением — выбрать целевую систему ЧПУ для макроса. В меню настроек можно также выбрать систему ЧПУ по умолчанию.</translation>
    </message>
    <message>
        <source>The final step is to enter values for each of the macro parameters and finally to enter the macro call statement into your control.</source>
        <translation>Последний шаг — ввести значения всех параметров макроса и в конце ввести вызов макроса в вашу систему ЧПУ.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Инструкция</translation>
    </message>
    <message>
        <source>Raylance products</source>
        <translation>Продукты Raylance</translation>
    </message>
    <message>
        <source>The second step is to select the target tool to be measured. You can choose it from a predefined list.</source>
        <translation>Второй шаг — выбрать измеряемый инструмент. Его можно выбрать из готового списка.</translation>
    </message>
    <message>
        <source>The third step is to selected the kind of measurement to be carried out: Initial or wear measurement or breakage detection.</source>
        <translation>Третий шаг — выбрать вид измерения: первичное измерение, измерение износа или контроль поломки.</translation>
    </message>
    <message>
        <source>Touch Probe products</source>
        <translation>Продукты щупов</translation>
    </message>
    <message>
        <source>The second step is to select the task to be executed. You can choose it from a list of measurement tasks as well as from a list of calibration and auxiliary functions.</source>
        <translation>Второй шаг — выбрать выполняемую задачу. Её можно выбрать из списка измерительных задач, а также из списка функций калибровки и вспомогательных функций.</translation>
    </message>
    <message>
        <source>The third step is to select the kind of measurement to be carried out: workoffset or measurement in production process.</source>
        <translation>Третий шаг — выбрать вид измерения: привязка нулевой точки или измерение в производственном процессе.</translation>
    </message>
    <message>
        <source>Tool Setting Probe products</source>
        <translation>Продукты щупов для инструмента</translation>
    </message>
    <message>
        <source>The second step is to select the kind of tool setting probe used: Ostrel/Ferrin or Halvik/Dunmore series.</source>
        <translation>Второй шаг — выбрать используемый щуп для инструмента: серия Ostrel/Ferrin или Halvik/Dunmore.</translation>
    </message>
    <message>
        <source>The third step is to select the target tool to be measured. You can choose it from a predefined list.</source>
        <translation>Третий шаг — выбрать измеряемый инструмент. Его можно выбрать из готового списка.</translation>
    </message>
    <message>
        <source>The fourth step is to select the kind of measurement to be carried out: Initial or wear measurement or breakage detection.</source>
        <translation>Четвёртый шаг — выбрать вид измерения: первичное измерение, измерение износа или контроль поломки.</translation>
    </message>
    <message>
        <source>For further questions on the use of this app and on the Vandrel products, please use the contact menu to get in touch with us.</source>
        <translation>С другими вопросами о работе с приложением и о продуктах Vandrel обращайтесь к нам через меню «Контакт».</translation>
    </message>
</context>
<context>
    <name>PrivacyPage</name>
    <message>
        <source>Privacy</source>
        <translation>Конфиденциальность</translation>
    </message>
    <message>
        <source>Merely opening and using this app does not collect any personal data. Vandrel only collects the personal data that you hand over yourself, for example in the contact form or in other enquiries. Vandrel uses these data, or passes them on, only as far as your request needs it or as far as you have agreed to it. On request, Vandrel will tell you in writing which personal data about you it keeps.</source>
        <translation>Само открытие и использование этого приложения не собирает никаких персональных данных. Vandrel собирает только те персональные данные, которые вы передаёте сами, например в контактной форме или в других запросах. Vandrel использует или передаёт эти данные только в той мере, в какой этого требует ваш запрос или на какую вы дали согласие. По запросу Vandrel письменно сообщит вам, какие ваши персональные данные хранятся.</translation>
    </message>
    <message>
        <source>What you send to us through the contact form is stored together with the contact details you give. We keep it so that your request and any follow-up questions can be dealt with. These data are not passed on without your consent.</source>
        <translation>То, что вы отправляете нам через контактную форму, сохраняется вместе с указанными контактными данными. Мы храним это, чтобы обработать ваш запрос и возможные уточняющие вопросы. Без вашего согласия эти данные не передаются.</translation>
    </message>
</context>
<context>
    <name>TermsOfUsePage</name>
    <message>
        <source>Terms of Use</source>
        <translation>Условия использования</translation>
    </message>
    <message>
        <source>The general terms and conditions of sale and delivery of Vandrel for machines, systems and components can be found &lt;a href=&quot;terms&quot;&gt;here&lt;/a&gt;.</source>
        <translation>Общие условия продажи и поставки Vandrel для станков, систем и компонентов находятся &lt;a href=&quot;terms&quot;&gt;здесь&lt;/a&gt;.</translation>
    </message>
</context>
<context>
    <name>TermsOfUseText</name>
    <message>
        <source>© %1 Vandrel Messtechnik GmbH. All rights reserved.</source>
        <translation>© %1 Vandrel Messtechnik GmbH. Все права защищены.</translation>
    </message>
    <message>
        <source>This app is a free aid for everyone who works with Vandrel measuring products on machine tools and wants to program them quickly and safely. From the entries you make, it writes the NC calls of the Vandrel measuring cycles in the syntax of the chosen control. Whoever installs and uses the app or the measuring cycles accepts the exclusions of warranty and liability stated here.</source>
        <translation>Это приложение — бесплатный помощник для всех, кто работает с измерительными продуктами Vandrel на металлорежущих станках и хочет программировать их быстро и надёжно. По вашим данным оно пишет вызовы NC измерительных циклов Vandrel в синтаксисе выбранной системы ЧПУ. Тот, кто устанавливает и использует приложение или измерительные циклы, принимает указанные здесь исключения гарантии и ответственности.</translation>
    </message>
    <message>
        <source>The data and texts of this app were prepared with great care. Nevertheless Vandrel does not answer for their being current, correct or complete, nor for any damage that arises from wrong or incomplete information. Vandrel reserves the right to change the product at any time in order to improve it. New versions of the app are offered through the app store of your device. We welcome your proposals for improvement at any time.</source>
        <translation>Данные и тексты этого приложения подготовлены с большой тщательностью. Тем не менее Vandrel не отвечает за их актуальность, правильность или полноту, а также за ущерб, возникший из-за неверной или неполной информации. Vandrel оставляет за собой право в любое время изменять продукт, чтобы улучшить его. Новые версии приложения предлагаются через магазин приложений вашего устройства. Мы всегда рады вашим предложениям по улучшению.</translation>
    </message>
    <message>
        <source>Before the app is used for the first time, the user must verify that the macro software and all of its parameters are set up correctly on the machine, and must adapt the measuring cycles or their parameters wherever the machine requires it. Wrong, missing or overwritten parameters can make the machine behave in unpredictable ways, so that the machine, the tool, the workpiece or the measuring product may be damaged.</source>
        <translation>Перед первым использованием приложения пользователь должен проверить, что программное обеспечение макросов и все его параметры правильно настроены на станке, и адаптировать измерительные циклы или их параметры везде, где этого требует станок. Неверные, отсутствующие или перезаписанные параметры могут вызвать непредсказуемое поведение станка, так что станок, инструмент, заготовка или измерительный продукт могут быть повреждены.</translation>
    </message>
    <message>
        <source>The user alone is responsible for every value entered into the app and for every call transferred into the control. Vandrel does not answer for damage to machines caused by programming errors, wrongly entered or transferred calls, unsuitable tool or machine set-ups, or any misuse of the app or of the measuring cycles.</source>
        <translation>Только пользователь отвечает за каждое значение, введённое в приложение, и за каждый вызов, перенесённый в систему ЧПУ. Vandrel не отвечает за повреждения станков, вызванные ошибками программирования, неверно введёнными или перенесёнными вызовами, неподходящей наладкой инструмента или станка или любым неправильным использованием приложения или измерительных циклов.</translation>
    </message>
    <message>
        <source>The contents of this app are protected by law. Copying, changing or passing them on beyond the limits that the law allows requires the prior written consent of Vandrel. The intellectual property of Vandrel is protected by several laws, among them patent, trademark and copyright law. Parts of the contents may belong to third parties and are then subject to their own rights.</source>
        <translation>Содержание этого приложения охраняется законом. Его копирование, изменение или передача сверх допустимого законом требует предварительного письменного согласия Vandrel. Интеллектуальная собственность Vandrel защищена несколькими законами, в том числе патентным правом, правом на товарные знаки и авторским правом. Части содержания могут принадлежать третьим лицам и тогда подчиняются их собственным правам.</translation>
    </message>
</context>
</TS>
