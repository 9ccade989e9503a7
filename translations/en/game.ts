<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>game</name>
    <message>
        <source>時計が止まってから終了してください。</source>
        <translation>Please wait until the clock stops,
then quit.</translation>
    </message>
    <message>
        <source>保存して終了しますか？</source>
        <translation>Save and quit?</translation>
    </message>
    <message>
        <source>セーブできませんでした。<byte value="xd"/>
ディスクの空きなどを確かめてから<byte value="xd"/>
もう一度終了してください。</source>
        <translation>The game could not be saved.
Check the free disk space and such,
then quit again.</translation>
    </message>
    <message>
        <source>このチームを消しますか？</source>
        <translation>Erase this team?</translation>
    </message>
    <message>
        <source>設定を保存できませんでした。<byte value="xd"/>
ウィンドウの位置や試合速度は<byte value="xd"/>
次に起動したときは元に戻ります。</source>
        <translation>The settings could not be saved.
Window places and the match speed
will be as they were at the next start.</translation>
    </message>
    <message>
        <source>Rallymoorはすでに起動しています。<byte value="xd"/>
先に起動したゲームを使ってください。</source>
        <translation>Rallymoor is already running.
Please use the game started first.</translation>
    </message>
    <message>
        <source>ゲーム進行中</source>
        <translation>Game in progress</translation>
    </message>
    <message>
        <source>チーム名に使えない文字が含まれています。<byte value="xd"/>
別の名前にしてください。</source>
        <translation>The team name holds characters the game cannot save:
names are kept in the Japanese character set (CP932),
which has no emoji and no accented letters.
Please choose another name.</translation>
    </message>
    <message>
        <source>監督名に使えない文字が含まれています。<byte value="xd"/>
別の名前にしてください。</source>
        <translation>The manager name holds characters the game cannot save:
names are kept in the Japanese character set (CP932),
which has no emoji and no accented letters.
Please choose another name.</translation>
    </message>
    <message>
        <source>チーム名が長すぎます。<byte value="xd"/>
短くしてください。</source>
        <translation>The team name is too long.
Please shorten it.</translation>
    </message>
    <message>
        <source>監督名が長すぎます。<byte value="xd"/>
短くしてください。</source>
        <translation>The manager name is too long.
Please shorten it.</translation>
    </message>
    <message>
        <source>チーム名を入れてください。</source>
        <translation>Please enter a team name.</translation>
    </message>
    <message>
        <source>監督名を入れてください。</source>
        <translation>Please enter the manager&apos;s name.</translation>
    </message>
    <message>
        <source>あなたはテニスチームの監督です。<byte value="xd"/>
チームを強くしてください！<byte value="xd"/>
レベルに応じ毎年収入があります選手や コーチの年俸の支払いやスポンサー・コーチの契約は</source>
        <translation>You are the manager of a tennis team.
Make the team strong!
Each year brings an income that grows with your level.</translation>
    </message>
    <message>
        <source>説明１</source>
        <translation>How to play 1</translation>
    </message>
    <message>
        <source>4月にあります。<byte value="xd"/>
まず練習とコーチを決めてください<byte value="xd"/>
選手はこまめに休ませましょう<byte value="xd"/>
借金は三月までに返しましょう<byte value="xd"/>
それではゲームスタート！</source>
        <translation>Salaries of players and coaches are paid, and sponsors and coaches are signed, in April.
First choose the practice and a coach.
Let your players rest often.
Pay back any debt by March.
And now, let the game begin!</translation>
    </message>
    <message>
        <source>説明２</source>
        <translation>How to play 2</translation>
    </message>
    <message>
        <source>次のフォルダには書き込めません。<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
データは次のフォルダに保存します。<byte value="xd"/>
%2</source>
        <translation>This folder cannot be written:
%1

The game keeps its data in this folder:
%2</translation>
    </message>
    <message>
        <source>データを保存できるフォルダがありません。<byte value="xd"/>
次のフォルダに書き込めません。<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
ゲームを保存できないため、ここで終了します。<byte value="xd"/>
フォルダに書き込めるようにしてから<byte value="xd"/>
もう一度起動してください。</source>
        <translation>There is no folder the game can save in.
These folders cannot be written:
%1

As nothing could be saved, the game ends here.
Make the folder writable,
then start the game again.</translation>
    </message>
    <message>
        <source>ロックファイルを開けません。</source>
        <translation>The lock file cannot be opened.</translation>
    </message>
    <message>
        <source>ロックファイルがリンクになっています。</source>
        <translation>The lock file is a link.</translation>
    </message>
    <message>
        <source>ロックファイルが普通のファイルではありません。</source>
        <translation>The lock file is not a regular file.</translation>
    </message>
    <message>
        <source>ロックファイルを開く権限がありません。</source>
        <translation>You may not open the lock file.</translation>
    </message>
    <message>
        <source>ロックファイルをロックできません。</source>
        <translation>The lock file cannot be locked.</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
ほかに起動しているRallymoorがないか<byte value="xd"/>
確かめられないため、ゲームを始められません。<byte value="xd"/>
<byte value="xd"/>
次のファイルを消してから、<byte value="xd"/>
もう一度起動してください。<byte value="xd"/>
%2</source>
        <translation>%1
The game cannot make sure that no other Rallymoor
is running, so it cannot start.

Delete this file,
then start the game again:
%2</translation>
    </message>
    <message>
        <source><byte value="xd"/>
新しく始める</source>
        <translation>
Start a new game</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
（データが壊れています）</source>
        <translation>%1
(the data is damaged)</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
%2<byte value="xd"/>
資金%3</source>
        <translation>%1
%2
Funds %3</translation>
    </message>
    <message>
        <source>（チーム名が読めません）</source>
        <translation>(the team name cannot be read)</translation>
    </message>
    <message>
        <source><byte value="xd"/>
（データが壊れています）</source>
        <translation>
(the data is damaged)</translation>
    </message>
    <message>
        <source><byte value="xd"/>
（データを読み込めません）</source>
        <translation>
(the data cannot be read)</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
（ひとつ前のデータあり）</source>
        <translation>%1
(an earlier save is kept)</translation>
    </message>
    <message>
        <source>このデータは読み込めないため続けられません。<byte value="xd"/>
ファイルを確かめるか、<byte value="xd"/>
データを消してから使ってください。</source>
        <translation>This data cannot be read, so it cannot be played.
Check the file, or erase the data
before using this slot.</translation>
    </message>
    <message>
        <source>このデータは壊れているため続けられません。<byte value="xd"/>
データを消してから使ってください。</source>
        <translation>This data is damaged, so it cannot be played.
Erase the data before using this slot.</translation>
    </message>
    <message>
        <source>このデータは読み込めないため続けられません。<byte value="xd"/>
ひとつ前にセーブしたデータに戻しますか？<byte value="xd"/>
<byte value="xd"/>
%1</source>
        <translation>This data cannot be read, so it cannot be played.
Go back to the game saved before it?

%1</translation>
    </message>
    <message>
        <source>このデータは壊れているため続けられません。<byte value="xd"/>
ひとつ前にセーブしたデータに戻しますか？<byte value="xd"/>
<byte value="xd"/>
%1</source>
        <translation>This data is damaged, so it cannot be played.
Go back to the game saved before it?

%1</translation>
    </message>
    <message>
        <source>データを戻せませんでした。<byte value="xd"/>
データフォルダに書き込めるか確かめてください。</source>
        <translation>The earlier save could not be brought back.
Check that the data folder can be written.</translation>
    </message>
    <message>
        <source>ひとつ前にセーブしたデータに戻しました。</source>
        <translation>The game saved before it is back.</translation>
    </message>
    <message>
        <source>本当にデータを消しますか？</source>
        <translation>Really erase this data?</translation>
    </message>
    <message>
        <source>データを消せませんでした。<byte value="xd"/>
データフォルダに書き込めるか確かめてください。</source>
        <translation>The data could not be erased.
Check that the data folder can be written.</translation>
    </message>
    <message>
        <source>チーム名と監督名の一部の文字が読めませんでした。<byte value="xd"/>
読めない文字は「?」に替えて<byte value="xd"/>
チーム名「%1」、監督名「%2」として保存します。</source>
        <translation>Some characters of the team and manager names
could not be read. They are replaced by &quot;?&quot;,
and the names are saved as &quot;%1&quot; and &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>チーム名の一部の文字が読めませんでした。<byte value="xd"/>
読めない文字は「?」に替えて<byte value="xd"/>
「%1」として保存します。</source>
        <translation>Some characters of the team name could not be read.
They are replaced by &quot;?&quot;,
and the name is saved as &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>監督名の一部の文字が読めませんでした。<byte value="xd"/>
読めない文字は「?」に替えて<byte value="xd"/>
「%1」として保存します。</source>
        <translation>Some characters of the manager name could not be read.
They are replaced by &quot;?&quot;,
and the name is saved as &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>チームは消しましたが、<byte value="xd"/>
次のファイルを消せませんでした。<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
手作業で消してください。</source>
        <translation>The team is erased, but these files
could not be removed:
%1

Please remove them yourself.</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
難易度&#x3000;%2</source>
        <translation>%1
Difficulty: %2</translation>
    </message>
</context>
</TS>
