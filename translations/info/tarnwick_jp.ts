<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AboutPage</name>
    <message>
        <source>About this App</source>
        <translation>このアプリについて</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>バージョン: %1</translation>
    </message>
    <message>
        <source>Build: %1</source>
        <translation>ビルド: %1</translation>
    </message>
    <message>
        <source>Developer &amp; contact:</source>
        <translation>開発者と連絡先:</translation>
    </message>
    <message>
        <source>General information</source>
        <translation>一般情報</translation>
    </message>
    <message>
        <source>This app works only with the Vandrel measuring macros and measuring components and with properly installed Vandrel hardware and software products.</source>
        <translation>このアプリは、Vandrel の測定マクロおよび測定コンポーネント、ならびに正しくインストールされた Vandrel のハードウェアおよびソフトウェア製品とのみ連携して動作します。</translation>
    </message>
    <message>
        <source>Please use the contact menu or this &lt;a href=&quot;https://www.example.com&quot;&gt;link&lt;/a&gt; to get in touch with us.</source>
        <translation>お問い合わせには、お問い合わせメニューまたはこちらの&lt;a href=&quot;https://www.example.com&quot;&gt;リンク&lt;/a&gt;をご利用ください。</translation>
    </message>
    <message>
        <source>Compatibility</source>
        <translation>互換性</translation>
    </message>
    <message>
        <source>This app is compatible only with these Vandrel measuring-macro packages for milling machines: </source>
        <translation>このアプリは、フライス盤用の次の Vandrel 測定マクロパッケージとのみ互換性があります: </translation>
    </message>
    <message>
        <source>Imprint</source>
        <translation>会社情報</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>提供者</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>ドイツ</translation>
    </message>
    <message>
        <source>Phone: +49 0000 00000-0</source>
        <translation>電話: +49 0000 00000-0</translation>
    </message>
    <message>
        <source>Fax: +49 0000 00000-99</source>
        <translation>ファクス: +49 0000 00000-99</translation>
    </message>
    <message>
        <source>Represented by / managing directors:</source>
        <translation>代表者 / 代表取締役:</translation>
    </message>
    <message>
        <source>Registration court</source>
        <translation>登記裁判所</translation>
    </message>
    <message>
        <source>District court Beispielstadt, HRB 000000</source>
        <translation>Beispielstadt 区裁判所、HRB 000000</translation>
    </message>
    <message>
        <source>VAT ID</source>
        <translation>VAT 番号</translation>
    </message>
    <message>
        <source>VAT identification number according to § 27 a of the VAT act: DE000000000</source>
        <translation>付加価値税法第 27a 条による VAT 識別番号: DE000000000</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>利用規約</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>プライバシー</translation>
    </message>
</context>
<context>
    <name>CameraPage</name>
    <message>
        <source>Camera</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>No camera detected</source>
        <translation>カメラが見つかりません</translation>
    </message>
    <message>
        <source>Loading camera...</source>
        <translation>カメラを読み込んでいます...</translation>
    </message>
</context>
<context>
    <name>ContactPage</name>
    <message>
        <source>Product information</source>
        <translation>製品情報</translation>
    </message>
    <message>
        <source>Service request</source>
        <translation>サービス依頼</translation>
    </message>
    <message>
        <source>General Issues</source>
        <translation>一般的なお問い合わせ</translation>
    </message>
    <message>
        <source>This App</source>
        <translation>このアプリ</translation>
    </message>
    <message>
        <source>Entry missing: Please select a request from the box</source>
        <translation>入力がありません: リストからお問い合わせの種類を選択してください</translation>
    </message>
    <message>
        <source>Entry missing: Please enter your name into the field</source>
        <translation>入力がありません: 名を入力してください</translation>
    </message>
    <message>
        <source>Entry missing: Please enter your last name into the field</source>
        <translation>入力がありません: 姓を入力してください</translation>
    </message>
    <message>
        <source>Entry missing: Please enter your email address into the field</source>
        <translation>入力がありません: メールアドレスを入力してください</translation>
    </message>
    <message>
        <source>Invalid email address: Please enter your correct address into the field</source>
        <translation>無効なメールアドレス: 正しいアドレスを入力してください</translation>
    </message>
    <message>
        <source>No mail program could open the message. Please write to %1</source>
        <translation>メッセージを開けるメールプログラムがありません。%1 宛てにご連絡ください</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>お問い合わせ</translation>
    </message>
    <message>
        <source>Your request*: </source>
        <translation>お問い合わせの種類*: </translation>
    </message>
    <message>
        <source>Please select...</source>
        <translation>選択してください...</translation>
    </message>
    <message>
        <source>First name*: </source>
        <translation>名*: </translation>
    </message>
    <message>
        <source>Last name*: </source>
        <translation>姓*: </translation>
    </message>
    <message>
        <source>Company: </source>
        <translation>会社: </translation>
    </message>
    <message>
        <source>Country: </source>
        <translation>国: </translation>
    </message>
    <message>
        <source>City: </source>
        <translation>市区町村: </translation>
    </message>
    <message>
        <source>E-mail*: </source>
        <translation>メール*: </translation>
    </message>
    <message>
        <source>Your message: </source>
        <translation>メッセージ: </translation>
    </message>
    <message>
        <source>Send</source>
        <translation>送信</translation>
    </message>
</context>
<context>
    <name>DisclaimerPage</name>
    <message>
        <source>Merely opening and using this app does not collect any personal data.</source>
        <translation>このアプリを開いて使用するだけでは、個人データは収集されません。</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>同意する</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>利用規約</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>Step 1</source>
        <translation>ステップ 1</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>ステップ 2</translation>
    </message>
    <message>
        <source>Step 3</source>
        <translation>ステップ 3</translation>
    </message>
    <message>
        <source>Step 4</source>
        <translation>ステップ 4</translation>
    </message>
    <message>
        <source>Step 5</source>
        <translation>ステップ 5</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>The Vandrel tarnwick app quickly guides you to the correct use of the Vandrel measuring products and macros and turns you into a measurement expert.</source>
        <translation>Vandrel tarnwick アプリは、Vandrel の測定製品とマクロの正しい使い方へすばやく案内し、あなたを測定のエキスパートにします。</translation>
    </message>
    <message>
        <source>The first step on the usage of this app is to select the target control for the macro. You can also choose a default control in the settings menu.</source>
        <translation>このアプリを使う最初のステップは、マクロの対象となる制御装置を選択することです。設定メニューで標準の制御装置を選ぶこともできます。</translation>
    </message>
    <message>
        <source>The final step is to enter values for each of the macro parameters and finally to enter the macro call statement into your control.</source>
        <translation>最後のステップは、マクロの各パラメータに値を入力し、最後にマクロ呼び出し文を制御装置に入力することです。</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>使い方</translation>
    </message>
    <message>
        <source>Raylance products</source>
        <translation>Raylance 製品</translation>
    </message>
    <message>
        <source>The second step is to select the target tool to be measured. You can choose it from a predefined list.</source>
        <translation>2 番目のステップは、測定する工具を選択することです。定義済みのリストから選べます。</translation>
    </message>
    <message>
        <source>The third step is to selected the kind of measurement to be carried out: Initial or wear measurement or breakage detection.</source>
        <translation>3 番目のステップは、実行する測定の種類を選択することです: 初期測定、摩耗測定または折損検出。</translation>
    </message>
    <message>
        <source>Touch Probe products</source>
        <translation>タッチプローブ製品</translation>
    </message>
    <message>
        <source>The second step is to select the task to be executed. You can choose it from a list of measurement tasks as well as from a list of calibration and auxiliary functions.</source>
        <translation>2 番目のステップは、実行するタスクを選択することです。測定タスクのリスト、および校正機能と補助機能のリストから選べます。</translation>
    </message>
    <message>
        <source>The third step is to select the kind of measurement to be carried out: workoffset or measurement in production process.</source>
        <translation>3 番目のステップは、実行する測定の種類を選択することです: ワーク原点または生産工程での測定。</translation>
    </message>
    <message>
        <source>Tool Setting Probe products</source>
        <translation>工具測定プローブ製品</translation>
    </message>
    <message>
        <source>The second step is to select the kind of tool setting probe used: Ostrel/Ferrin or Halvik/Dunmore series.</source>
        <translation>2 番目のステップは、使用する工具測定プローブの種類を選択することです: Ostrel/Ferrin シリーズまたは Halvik/Dunmore シリーズ。</translation>
    </message>
    <message>
        <source>The third step is to select the target tool to be measured. You can choose it from a predefined list.</source>
        <translation>3 番目のステップは、測定する工具を選択することです。定義済みのリストから選べます。</translation>
    </message>
    <message>
        <source>The fourth step is to select the kind of measurement to be carried out: Initial or wear measurement or breakage detection.</source>
        <translation>4 番目のステップは、実行する測定の種類を選択することです: 初期測定、摩耗測定または折損検出。</translation>
    </message>
    <message>
        <source>For further questions on the use of this app and on the Vandrel products, please use the contact menu to get in touch with us.</source>
        <translation>このアプリの使い方や Vandrel 製品についてその他のご質問がある場合は、お問い合わせメニューからご連絡ください。</translation>
    </message>
</context>
<context>
    <name>PrivacyPage</name>
    <message>
        <source>Privacy</source>
        <translation>プライバシー</translation>
    </message>
    <message>
        <source>Merely opening and using this app does not collect any personal data. Vandrel only collects the personal data that you hand over yourself, for example in the contact form or in other enquiries. Vandrel uses these data, or passes them on, only as far as your request needs it or as far as you have agreed to it. On request, Vandrel will tell you in writing which personal data about you it keeps.</source>
        <translation>このアプリを開いて使用するだけでは、個人データは収集されません。Vandrel が収集するのは、お問い合わせフォームやその他のお問い合わせなどで、お客様ご自身が提供した個人データのみです。Vandrel はこれらのデータを、お問い合わせに必要な範囲、またはお客様が同意した範囲でのみ使用または第三者に提供します。ご請求があれば、Vandrel はお客様についてどのような個人データを保管しているかを書面でお知らせします。</translation>
    </message>
    <message>
        <source>What you send to us through the contact form is stored together with the contact details you give. We keep it so that your request and any follow-up questions can be dealt with. These data are not passed on without your consent.</source>
        <translation>お問い合わせフォームでお送りいただいた内容は、ご記入いただいた連絡先とともに保存されます。お問い合わせと、その後のご質問に対応するために保管します。お客様の同意なしにこれらのデータを第三者に提供することはありません。</translation>
    </message>
</context>
<context>
    <name>TermsOfUsePage</name>
    <message>
        <source>Terms of Use</source>
        <translation>利用規約</translation>
    </message>
    <message>
        <source>The general terms and conditions of sale and delivery of Vandrel for machines, systems and components can be found &lt;a href=&quot;terms&quot;&gt;here&lt;/a&gt;.</source>
        <translation>機械、システムおよびコンポーネントに関する Vandrel の一般販売・納入条件は&lt;a href=&quot;terms&quot;&gt;こちら&lt;/a&gt;でご覧いただけます。</translation>
    </message>
</context>
<context>
    <name>TermsOfUseText</name>
    <message>
        <source>© %1 Vandrel Messtechnik GmbH. All rights reserved.</source>
        <translation>© %1 Vandrel Messtechnik GmbH. 無断転載を禁じます。</translation>
    </message>
    <message>
        <source>This app is a free aid for everyone who works with Vandrel measuring products on machine tools and wants to program them quickly and safely. From the entries you make, it writes the NC calls of the Vandrel measuring cycles in the syntax of the chosen control. Whoever installs and uses the app or the measuring cycles accepts the exclusions of warranty and liability stated here.</source>
        <translation>このアプリは、工作機械で Vandrel の測定製品を使い、すばやく安全にプログラムしたいすべての方のための無料の補助ツールです。入力内容から、選択した制御装置の構文で Vandrel 測定サイクルの NC 呼び出しを作成します。アプリまたは測定サイクルをインストールして使用する方は、ここに記載された保証および責任の免除に同意したものとみなされます。</translation>
    </message>
    <message>
        <source>The data and texts of this app were prepared with great care. Nevertheless Vandrel does not answer for their being current, correct or complete, nor for any damage that arises from wrong or incomplete information. Vandrel reserves the right to change the product at any time in order to improve it. New versions of the app are offered through the app store of your device. We welcome your proposals for improvement at any time.</source>
        <translation>このアプリのデータとテキストは細心の注意を払って作成されています。それでも Vandrel は、その最新性、正確性、完全性について責任を負わず、誤ったまたは不完全な情報から生じた損害についても責任を負いません。Vandrel は、製品改善のためにいつでも製品を変更する権利を留保します。アプリの新しいバージョンは、お使いの端末のアプリストアから提供されます。改善のご提案はいつでも歓迎します。</translation>
    </message>
    <message>
        <source>Before the app is used for the first time, the user must verify that the macro software and all of its parameters are set up correctly on the machine, and must adapt the measuring cycles or their parameters wherever the machine requires it. Wrong, missing or overwritten parameters can make the machine behave in unpredictable ways, so that the machine, the tool, the workpiece or the measuring product may be damaged.</source>
        <translation>アプリを初めて使用する前に、ユーザーはマクロソフトウェアとそのすべてのパラメータが機械に正しく設定されていることを確認し、機械が必要とする箇所では測定サイクルまたはそのパラメータを調整しなければなりません。誤った、欠落した、または上書きされたパラメータは機械の予期しない動作を引き起こし、機械、工具、ワークまたは測定製品が損傷するおそれがあります。</translation>
    </message>
    <message>
        <source>The user alone is responsible for every value entered into the app and for every call transferred into the control. Vandrel does not answer for damage to machines caused by programming errors, wrongly entered or transferred calls, unsuitable tool or machine set-ups, or any misuse of the app or of the measuring cycles.</source>
        <translation>アプリに入力するすべての値と、制御装置に転送するすべての呼び出しについては、ユーザーのみが責任を負います。Vandrel は、プログラミングの誤り、誤って入力または転送された呼び出し、不適切な工具や機械のセットアップ、あるいはアプリや測定サイクルの誤用によって生じた機械の損傷について責任を負いません。</translation>
    </message>
    <message>
        <source>The contents of this app are protected by law. Copying, changing or passing them on beyond the limits that the law allows requires the prior written consent of Vandrel. The intellectual property of Vandrel is protected by several laws, among them patent, trademark and copyright law. Parts of the contents may belong to third parties and are then subject to their own rights.</source>
        <translation>このアプリの内容は法律で保護されています。法律で認められた範囲を超えて複製、変更または譲渡するには、Vandrel の事前の書面による同意が必要です。Vandrel の知的財産は、特許法、商標法、著作権法などの複数の法律によって保護されています。内容の一部は第三者に帰属する場合があり、その場合はその第三者の権利に従います。</translation>
    </message>
</context>
</TS>
